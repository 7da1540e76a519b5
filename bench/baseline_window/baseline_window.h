#pragma once

// The floor that the desktop benchmark measures the converter window against:
// the least a Qt Widgets window with the same kind of content costs. One line
// edit, three labels and a picture (a label showing a pixmap drawn here, so
// that no image is decoded), kept above other windows. The first label shows
// the line edit's number times a fixed rate on every change, the nearest
// plain-Qt equivalent of the converter's result label.

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace zelk::bench {

class BaselineWindow : public QWidget {
public:
    BaselineWindow() : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
    {
        setWindowTitle(QStringLiteral("Baseline window"));
        field = new QLineEdit(QStringLiteral("0"), this);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field->setGeometry(32, 15, 180, 33);
        result = new QLabel(QStringLiteral("0"), this);
        result->setAlignment(Qt::AlignRight | Qt::AlignTop);
        result->setGeometry(16, 59, 196, 29);
        code = new QLabel(QStringLiteral("ITL"), this);
        code->setGeometry(0, 67, 30, 16);
        contact = new QLabel(this);
        contact->setGeometry(16, 88, 201, 29);
        picture = new QLabel(this);
        picture->setGeometry(224, 0, 65, 113);
        picture->setPixmap(Picture(picture->size()));
        connect(field, &QLineEdit::textChanged, result, [this](const QString& text) {
            result->setText(QLocale().toString(text.toDouble() * 1936.27, 'f', 2));
        });
        resize(292, 117);
    }

    QLineEdit* field = nullptr;
    QLabel* result = nullptr;
    QLabel* code = nullptr;
    QLabel* contact = nullptr;
    QLabel* picture = nullptr;

private:
    // Three bands of colour, drawn rather than read from a file.
    static QPixmap Picture(const QSize& size)
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        const int band = size.width() / 3;
        painter.fillRect(0, 0, band, size.height(), QColor(0, 146, 70));
        painter.fillRect(2 * band, 0, size.width() - 2 * band, size.height(), QColor(206, 43, 55));
        return pixmap;
    }
};

}  // namespace zelk::bench
