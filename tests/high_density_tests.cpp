// The converter window on high-density screens: run on the offscreen
// platform with QT_SCALE_FACTOR 1, 1.5 and 2 (one ctest each). The window
// keeps the layout it has at ratio 1 in logical pixels; the flags and the
// euro sign are drawn without smoothing (every device pixel has a colour of
// the picture), the flags at device resolution; the one-pixel bevels are
// crisp lines of one even width; and the text fits its controls. The pictures
// are read back with QWidget::grab(), at the device pixel ratio.

#include "ui/amount_field.h"
#include "ui/converter_window.h"
#include "ui/explorer_button.h"
#include "ui/flag_picture.h"
#include "ui/label.h"
#include "ui/window_layout.h"
#include "window_fixture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace zelk {
namespace {

// At ratio 1 the offscreen screen has 96 logical dots per inch, where the
// window font gives "0" a line height of 21: the whole layout is the design
// layout scaled by 21 / 29. Every ratio must give the same logical layout.
constexpr int kLogicalDensity = 96;
constexpr int kLineHeightAt96 = 21;
constexpr QSize kClientSizeAt96(211, 85);

QSet<QRgb> ColoursOf(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            colours.insert(rgb.pixel(x, y) | 0xFF000000u);
    return colours;
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int DeviceLength(int logical, qreal ratio)
{
    return static_cast<int>(std::lround(logical * ratio));
}

class HighDensityTests : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    qreal Ratio() const { return form_->devicePixelRatioF(); }

private slots:
    void init()
    {
        SetCurrentSeparators(Separators{".", ","});
        form_ = std::make_unique<TForm1>();
        form_->Build();  // adapted to the screen, as the program does
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup() { form_.reset(); }

    void runs_at_the_requested_ratio()
    {
        const qreal requested = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                    ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                    : 1.0;
        QCOMPARE(Ratio(), requested);
        QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()), kLogicalDensity);
    }

    void keeps_the_logical_layout_of_ratio_1()
    {
        QCOMPARE(QFontMetrics(form_->font()).height(), kLineHeightAt96);
        QCOMPARE(form_->size(), kClientSizeAt96);
        QCOMPARE(form_->nEdit1->geometry(), ScaleRect(QRect(32, 15, 180, 33), kLineHeightAt96));
        QCOMPARE(form_->Image1->geometry(), ScaleRect(QRect(224, 0, 65, 113), kLineHeightAt96));
        QCOMPARE(form_->EB3->geometry(), ScaleRect(QRect(224, 49, 25, 17), kLineHeightAt96));
        QCOMPARE(form_->EB11->geometry(), ScaleRect(QRect(0, 16, 25, 33), kLineHeightAt96));
        const QRect label1 = form_->Label1->geometry();
        QCOMPARE(label1.x() + label1.width(), ScaleLength(208, kLineHeightAt96));
        QCOMPARE(label1.y(), ScaleLength(59, kLineHeightAt96));
    }

    // Every device pixel of the flags is a colour of the picture, and at a
    // ratio above 1 the picture is stretched into the device pixels rather
    // than enlarged: neighbouring device columns differ somewhere.
    void flags_stay_sharp_at_device_resolution()
    {
        const QImage picture = LoadPicture(QStringLiteral(":/zelk/flags.png"));
        const QSet<QRgb> pictureColours = ColoursOf(picture);
        const QImage shown = Grab(form_->Image1);
        const QSize logical = form_->Image1->size();
        QCOMPARE(shown.size(), QSize(DeviceLength(logical.width(), Ratio()), DeviceLength(logical.height(), Ratio())));
        const QSet<QRgb> shownColours = ColoursOf(shown);
        for (QRgb colour : shownColours)
            QVERIFY2(pictureColours.contains(colour), qPrintable(QStringLiteral("colour %1 is not in the picture")
                                                                     .arg(colour, 8, 16, QLatin1Char('0'))));
        if (Ratio() >= 2.0) {
            int differingPairs = 0;
            for (int x = 0; x + 1 < shown.width(); x += 2)
                for (int y = 0; y < shown.height(); ++y)
                    differingPairs += shown.pixel(x, y) != shown.pixel(x + 1, y) ? 1 : 0;
            QVERIFY2(differingPairs > 0, "the flags are an enlargement of the logical-size stretch");
        }
    }

    // The euro sign is never resampled with smoothing: every device pixel of
    // the button is one of the sixteen shades of the glyph's picture or the
    // window colour.
    void euro_glyph_is_not_smoothed()
    {
        const QList<QRgb> shades = LoadPicture(QStringLiteral(":/zelk/euro.png")).colorTable();
        QCOMPARE(shades.size(), 16);
        QSet<QRgb> allowed(shades.begin(), shades.end());
        allowed.insert(TForm1::kWindowColour.rgb());
        const QImage shown = Grab(form_->EB11);
        QCOMPARE(shown.width(), DeviceLength(form_->EB11->width(), Ratio()));
        for (QRgb colour : ColoursOf(shown))
            QVERIFY2(allowed.contains(colour), qPrintable(QStringLiteral("colour %1 is not in the glyph")
                                                              .arg(colour, 8, 16, QLatin1Char('0'))));
        // The sign itself is there: its orange.
        QVERIFY(ColoursOf(shown).contains(qRgb(239, 130, 0)));
        // Above ratio 1 the sign is drawn for the density rather than
        // enlarged: neighbouring device columns differ somewhere.
        if (Ratio() >= 2.0) {
            int differingPairs = 0;
            for (int x = 0; x + 1 < shown.width(); x += 2)
                for (int y = 0; y < shown.height(); ++y)
                    differingPairs += shown.pixel(x, y) != shown.pixel(x + 1, y) ? 1 : 0;
            QVERIFY2(differingPairs > 0, "the euro sign is an enlargement of its ratio-1 picture");
        }
    }

    // Hovered, a flag button draws its raised bevel: a line of one width all
    // along each edge, in exactly the highlight or shadow colour.
    void bevels_are_crisp_lines()
    {
        TExplorerButton* button = form_->EB3;
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(button, &enter);
        QCOMPARE(button->CurrentState(), TExplorerButton::State::Hover);
        const QImage shown = Grab(button);
        const QRgb highlight = button->BevelHighlightColour().rgb() | 0xFF000000u;
        const QRgb shadow = button->BevelShadowColour().rgb() | 0xFF000000u;
        const int maxWidth = static_cast<int>(std::ceil(Ratio()));
        const int margin = maxWidth + 1;  // away from the corners

        auto runLength = [&](int fromX, int fromY, int stepX, int stepY, QRgb colour) {
            int length = 0;
            for (int x = fromX, y = fromY; x >= 0 && y >= 0 && x < shown.width() && y < shown.height();
                 x += stepX, y += stepY, ++length) {
                if ((shown.pixel(x, y) | 0xFF000000u) != colour)
                    break;
            }
            return length;
        };
        struct Edge {
            const char* name;
            QRgb colour;
            int first, last;  // the rows or columns along the edge
            std::function<int(int)> width;
        };
        const int w = shown.width();
        const int h = shown.height();
        const Edge edges[] = {
            {"left", highlight, margin, h - margin, [&](int y) { return runLength(0, y, 1, 0, highlight); }},
            {"top", highlight, margin, w - margin, [&](int x) { return runLength(x, 0, 0, 1, highlight); }},
            {"right", shadow, margin, h - margin, [&](int y) { return runLength(w - 1, y, -1, 0, shadow); }},
            {"bottom", shadow, margin, w - margin, [&](int x) { return runLength(x, h - 1, 0, -1, shadow); }},
        };
        for (const Edge& edge : edges) {
            const int width = edge.width(edge.first);
            QVERIFY2(width >= 1 && width <= maxWidth, edge.name);
            for (int i = edge.first; i < edge.last; ++i)
                QVERIFY2(edge.width(i) == width, qPrintable(QStringLiteral("%1 edge: width %2 at %3, %4 elsewhere")
                                                                .arg(QLatin1String(edge.name))
                                                                .arg(edge.width(i))
                                                                .arg(i)
                                                                .arg(width)));
        }
    }

    // The euro sign is sized with the layout, so that hovered and pressed
    // alike the euro button's bevel shows along its top and bottom rows,
    // which the sign's rectangle would cover otherwise.
    void euro_button_bevel_shows_in_its_top_and_bottom_rows()
    {
        TExplorerButton* button = form_->EB11;
        const QRgb highlight = button->BevelHighlightColour().rgb() | 0xFF000000u;
        const QRgb shadow = button->BevelShadowColour().rgb() | 0xFF000000u;
        const int margin = static_cast<int>(std::ceil(Ratio())) + 1;  // away from the corners
        auto checkRows = [&](const char* look, QRgb top, QRgb bottom) {
            const QImage shown = Grab(button);
            for (int x = margin; x < shown.width() - margin; ++x) {
                QVERIFY2((shown.pixel(x, 0) | 0xFF000000u) == top,
                         qPrintable(QStringLiteral("%1: top row, column %2").arg(QLatin1String(look)).arg(x)));
                QVERIFY2((shown.pixel(x, shown.height() - 1) | 0xFF000000u) == bottom,
                         qPrintable(QStringLiteral("%1: bottom row, column %2").arg(QLatin1String(look)).arg(x)));
            }
        };
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(button, &enter);
        QCOMPARE(button->CurrentState(), TExplorerButton::State::Hover);
        checkRows("hovered", highlight, shadow);
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        QCOMPARE(button->CurrentState(), TExplorerButton::State::Pressed);
        checkRows("pressed", shadow, highlight);
        QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Measured with the fractional metrics that high-density text is laid
    // out with, every text fits its control: the results and the code in
    // their labels, the amounts inside the fields' frames.
    void text_fits_its_controls()
    {
        form_->EB0->Click();
        form_->nEdit1->setFocus();
        QTest::keyClicks(form_->nEdit1, QStringLiteral("1234.5"));
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("1234.50"));
        QCOMPARE(form_->Label1->text(), QStringLiteral("2,390,325.31"));
        for (TLabel* label : {form_->Label1, form_->Label3}) {
            const QFontMetricsF metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width() + 0.5,
                     qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->height() + 0.5, qPrintable(label->objectName()));
        }
        const QFontMetricsF fieldMetrics(form_->nEdit1->font());
        const QRect inside = form_->nEdit1->contentsRect();
        QVERIFY(fieldMetrics.horizontalAdvance(form_->nEdit1->text()) <= inside.width());
        QVERIFY(fieldMetrics.height() <= inside.height());
    }
};

}  // namespace
}  // namespace zelk

QTEST_MAIN(zelk::HighDensityTests)
#include "high_density_tests.moc"
