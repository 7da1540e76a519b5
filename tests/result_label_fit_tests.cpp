// A result is never shown cut: the result labels stay right of the control at
// the left of their row (the currency code below, the euro-sign button above)
// and draw a text too wide for that space in a smaller size of their font.
// Driven through the real window, typed into, and read back as pixels.

#include "ui/amount_field.h"
#include "ui/converter_window.h"
#include "ui/explorer_button.h"
#include "ui/label.h"
#include "window_fixture.h"
#include "ui/window_layout.h"
#include "window/screen_adaptation.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QTest>

#include <memory>
#include <optional>

using namespace zelk;

namespace {

enum class Row { Bottom, Top };

}  // namespace

Q_DECLARE_METATYPE(Row)

namespace {

// The gap a result keeps from the control left of its row, in design units:
// the euro-sign button's right edge (25) to the amount field's left (32).
constexpr int kDesignGap = 7;

// The line height of the window font on a screen of the given density, as the
// window measures it when it is built there.
int MeasuredLineHeight(int density)
{
    if (density == kDesignDensity)
        return kDesignLineHeight;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(WindowFontPixels(density));
    font.setItalic(true);
    return QFontMetrics(font).height();
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A rectangle in logical pixels as device pixels of a grabbed image.
QRect InDevicePixels(const QRect& rect, const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    return QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
                 qRound(rect.height() * ratio));
}

// The first and last columns (or rows) that hold a pixel other than `ground`.
std::optional<std::pair<int, int>> InkSpan(const QImage& image, QRgb ground, Qt::Orientation across)
{
    const bool columns = across == Qt::Horizontal;
    const int lines = columns ? image.width() : image.height();
    const int length = columns ? image.height() : image.width();
    std::optional<std::pair<int, int>> span;
    for (int line = 0; line < lines; ++line) {
        for (int along = 0; along < length; ++along) {
            const QRgb pixel = columns ? image.pixel(line, along) : image.pixel(along, line);
            if ((pixel & 0xFFFFFF) != (ground & 0xFFFFFF)) {
                if (!span)
                    span.emplace(line, line);
                span->second = line;
                break;
            }
        }
    }
    return span;
}

// `text` in `font` on its own, on an image wide enough for all of it.
QImage DrawnAlone(const QString& text, const QFont& font, qreal ratio)
{
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    QImage image(QSize(metrics.horizontalAdvance(text) + 2 * margin, metrics.height()) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(TForm1::kWindowColour);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(margin, metrics.ascent()), text);
    return image;
}

}  // namespace

class ResultLabelFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

private slots:
    void init()
    {
        form_ = testing::StartConverterWindow();
        QVERIFY(form_ != nullptr);
    }
    void cleanup() { form_.reset(); }

    void long_result_stays_whole_inside_its_free_space_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<Row>("row");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        const struct {
            const char* name;
            Row row;
            const char* flag;
            const char* typed;
            const char* result;
        } rows[] = {
            {"lire, 16 characters", Row::Bottom, "EB0", "1234567", "2.390.455.045,09"},
            {"pesetas, 24 characters", Row::Bottom, "EB3", "12345678901234", "2.054.148.129.659.984,46"},
            {"euro from Irish pounds, 16 characters", Row::Top, "EB5", "1234567890", "1.567.577.860,34"},
            {"euro from Irish pounds, 24 characters", Row::Top, "EB5", "1234567890123456",
             "1.567.577.860.495.323,57"},
        };
        for (const int density : {kDesignDensity, 144}) {
            for (const auto& row : rows)
                QTest::addRow("%s at %d dpi", row.name, density)
                    << density << row.row << row.flag << row.typed << row.result;
        }
    }
    void long_result_stays_whole_inside_its_free_space()
    {
        QFETCH(int, density);
        QFETCH(Row, row);
        QFETCH(QString, flag);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        form_->AdaptLayout(density, MeasuredLineHeight(density));
        Click(form_->findChild<TExplorerButton*>(flag));
        if (row == Row::Top)
            Click(form_->Label3);
        TFnpNumericEdit* field = row == Row::Bottom ? form_->nEdit1 : form_->NEdit2;
        TLabel* label = row == Row::Bottom ? form_->Label1 : form_->Label4;
        QWidget* neighbour = row == Row::Bottom ? static_cast<QWidget*>(form_->Label3) : form_->EB11;
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, typed);
        QCOMPARE(label->Caption(), result);
        QVERIFY(label->isVisible());

        // The whole text for a screen reader, and on the screen.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), result);
        QCOMPARE(label->ShownText(), result);

        // The free space runs from the design's gap right of the neighbour
        // to the results' right edge; the label lies inside it and its text
        // just fits.
        const int lineHeight = MeasuredLineHeight(density);
        const int freeLeft = neighbour->x() + neighbour->width() + ScaleLength(kDesignGap, lineHeight);
        const int freeRight = ScaleLength(208, lineHeight);
        QCOMPARE(label->x() + label->width(), freeRight);
        QVERIFY2(label->x() >= freeLeft, qPrintable(QStringLiteral("label begins at %1, the free space at %2")
                                                       .arg(label->x()).arg(freeLeft)));
        QFont font = label->TextFont();
        QCOMPARE(font.family(), label->font().family());
        QVERIFY(font.pixelSize() < label->font().pixelSize());
        QVERIFY(QFontMetricsF(font).horizontalAdvance(result) <= freeRight - freeLeft);
        font.setPixelSize(font.pixelSize() + 1);
        QVERIFY(QFontMetricsF(font).horizontalAdvance(result) > freeRight - freeLeft);
        // It keeps the height of its row.
        QCOMPARE(label->height(), QFontMetrics(label->font()).height());

        // Nothing covers the label: the window shows exactly what it draws.
        const QImage window = Grab(form_.get());
        const QImage drawn = Grab(label);
        QCOMPARE(window.copy(InDevicePixels(label->geometry(), window)), drawn);

        // Its first digit lies inside it, after a column of window colour,
        // and it shows every column of the text drawn on its own.
        const QRgb ground = TForm1::kWindowColour.rgb();
        const QImage alone = DrawnAlone(result, label->TextFont(), drawn.devicePixelRatio());
        const auto shownColumns = InkSpan(drawn, ground, Qt::Horizontal);
        const auto aloneColumns = InkSpan(alone, ground, Qt::Horizontal);
        QVERIFY(shownColumns && aloneColumns);
        QVERIFY2(shownColumns->first >= 1, "the first digit touches the label's left edge: it is cut");
        const qreal firstDigit = label->x() + shownColumns->first / drawn.devicePixelRatio();
        QVERIFY2(firstDigit > freeLeft && firstDigit < freeRight,
                 qPrintable(QStringLiteral("first digit at %1, free space %2 to %3")
                                .arg(firstDigit).arg(freeLeft).arg(freeRight)));
        const int shownWidth = shownColumns->second - shownColumns->first;
        const int aloneWidth = aloneColumns->second - aloneColumns->first;
        QVERIFY2(qAbs(shownWidth - aloneWidth) <= 1,
                 qPrintable(QStringLiteral("ink %1 columns wide, on its own %2").arg(shownWidth).arg(aloneWidth)));
        // Drawn in that smaller size, on the baseline of the label's own.
        const auto shownRows = InkSpan(drawn, ground, Qt::Vertical);
        const auto aloneRows = InkSpan(alone, ground, Qt::Vertical);
        QVERIFY(shownRows && aloneRows);
        QCOMPARE(shownRows->second - shownRows->first, aloneRows->second - aloneRows->first);
        // (On a scaled screen the baselines fall on device pixels, rounded
        // one way or the other.)
        const qreal ratio = drawn.devicePixelRatio();
        const int shownBelowBaseline = shownRows->second - qRound(QFontMetrics(label->font()).ascent() * ratio);
        const int aloneBelowBaseline = aloneRows->second - qRound(QFontMetrics(label->TextFont()).ascent() * ratio);
        QVERIFY2(qAbs(shownBelowBaseline - aloneBelowBaseline) <= (ratio == 1 ? 0 : 1),
                 qPrintable(QStringLiteral("ink ends %1 device pixels below the baseline, on its own %2")
                                .arg(shownBelowBaseline).arg(aloneBelowBaseline)));
    }

    void result_that_fits_is_drawn_as_a_plain_label_data()
    {
        QTest::addColumn<int>("density");
        QTest::newRow("design") << int(kDesignDensity);
        QTest::newRow("144 dpi") << 144;
    }
    void result_that_fits_is_drawn_as_a_plain_label()
    {
        QFETCH(int, density);
        form_->AdaptLayout(density, MeasuredLineHeight(density));
        Click(form_->EB0);
        QTest::keyClicks(form_->nEdit1, QStringLiteral("1234"));
        TLabel* label = form_->Label1;
        QCOMPARE(label->Caption(), QStringLiteral("2.389.357,18"));
        QCOMPARE(label->TextFont(), label->font());
        QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->Caption()));

        QLabel plain(form_.get());
        plain.setFont(label->font());
        plain.setPalette(label->palette());
        plain.setAutoFillBackground(true);
        plain.setAlignment(Qt::AlignRight | Qt::AlignTop);
        plain.setText(label->Caption());
        plain.setGeometry(label->geometry());
        QCOMPARE(Grab(label), Grab(&plain));
    }

    // The codes differ in width by a few pixels only; a code three times as
    // wide makes any failure to follow it plain.
    void result_refits_when_the_currency_code_changes_width()
    {
        TLabel* label = form_->Label1;
        TLabel* code = form_->Label3;
        code->SetCaption(QStringLiteral("IEP"));
        label->SetCaption(QStringLiteral("2.054.148.129.659.984,46"));
        const QRect narrow = label->geometry();
        const QFont narrowFont = label->TextFont();
        QVERIFY(narrow.x() >= code->x() + code->width() + kDesignGap);
        code->SetCaption(QStringLiteral("IEPIEPIEP"));
        QVERIFY(label->x() >= code->x() + code->width() + kDesignGap);
        QCOMPARE(label->x() + label->width(), 208);
        QVERIFY(label->TextFont().pixelSize() < narrowFont.pixelSize());
        code->SetCaption(QStringLiteral("IEP"));
        QCOMPARE(label->geometry(), narrow);
        QCOMPARE(label->TextFont(), narrowFont);
    }

    void text_too_long_for_a_third_of_the_size_ends_after_an_ellipsis()
    {
        TLabel* label = form_->Label4;
        const QRect start = label->geometry();
        const QString caption = QString(60, QLatin1Char('8')) + QStringLiteral(",25");
        label->SetCaption(caption);
        const int freeLeft = form_->EB11->x() + form_->EB11->width() + kDesignGap;
        QVERIFY(label->x() >= freeLeft);
        QCOMPARE(label->x() + label->width(), 208);
        QCOMPARE(label->TextFont().pixelSize(), (label->font().pixelSize() + 2) / 3);
        QVERIFY(label->ShownText().startsWith(QChar(0x2026)));
        QVERIFY(label->ShownText().endsWith(QStringLiteral("88,25")));
        QCOMPARE(label->Caption(), caption);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), caption);
        label->SetCaption(QStringLiteral("0"));
        QCOMPARE(label->TextFont(), label->font());
        QCOMPARE(label->geometry(), start);
    }
};

QTEST_MAIN(ResultLabelFitTest)
#include "result_label_fit_tests.moc"
