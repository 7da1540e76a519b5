// The converter window as built from its description: control rectangles at
// the design line height and at another, auto-sized labels, the flag picture
// under its buttons, the flat buttons' pixels, the frame and the first focus.

#include "ui/amount_field.h"
#include "ui/converter_window.h"
#include "ui/explorer_button.h"
#include "ui/flag_picture.h"
#include "ui/label.h"
#include "conversion/separators.h"
#include "ui/window_layout.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace zelk;

namespace {

// The background colour of the flag picture. A pixel of any other colour counts as part of a flag.
const QRgb kPictureGround = qRgb(198, 223, 198);

// Finds a control by its object name, which must match the spelling in the test data. The result
// is null for an unknown name, and the caller dereferences it directly.
QWidget* Control(TForm1& form, const char* name)
{
    return form.findChild<QWidget*>(QString::fromLatin1(name));
}

// Delivers the enter event directly, so the real mouse pointer plays no part. The three positions
// are the same point in widget, window and screen coordinates. sendEvent returns after the event
// is handled and doesn't take ownership, so a local event is enough.
void Hover(QWidget* widget)
{
    QEnterEvent enter(QPointF(3, 3), widget->mapTo(widget->window(), QPointF(3, 3)), widget->mapToGlobal(QPointF(3, 3)));
    QCoreApplication::sendEvent(widget, &enter);
}

}  // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one with the same name plus
// _data. init and cleanup run around each data row, so no row sees a window that another has
// changed.
class ConverterWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

private slots:
    void init()
    {
        // Comes before the window is built, since the tests expect its amount fields to start as
        // 0,00 with a comma.
        SetCurrentSeparators(Separators{",", "."});
        form_ = std::make_unique<TForm1>();
        form_->Build();
    }
    // Runs after a failed check too, so the window never stays open into the next test.
    void cleanup() { form_.reset(); }

    // Expected rectangles at a line height of 22, against 29 in the design. EB3 is 224, 49, 25, 17
    // in the design; times 22 / 29 and rounded this gives 170, 37, 19, 13. A width isn't simply
    // scaled by itself, though: Label2 is 201 wide in the design, which would make 152, yet 153 is
    // expected.
    void control_rectangles_data()
    {
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        const struct {
            const char* name;
            QRect at22;
        } rows[] = {
            {"nEdit1", {24, 11, 137, 25}},
            {"Label2", {12, 67, 153, 22}},
            {"Image1", {170, 0, 49, 86}},
            {"EB0", {200, 2, 19, 12}},
            {"EB1", {170, 7, 19, 13}},
            {"EB2", {170, 22, 19, 13}},
            {"EB3", {170, 37, 19, 13}},
            {"EB4", {170, 52, 19, 13}},
            {"EB5", {170, 68, 19, 12}},
            {"EB6", {200, 15, 19, 13}},
            {"EB7", {200, 30, 19, 12}},
            {"EB8", {200, 44, 19, 13}},
            {"EB9", {200, 58, 19, 13}},
            {"EB10", {200, 74, 19, 12}},
            {"EB11", {0, 12, 19, 25}},
        };
        // The name is streamed as a C string, which Qt Test stores as a QString, matching the
        // column's type.
        for (const auto& row : rows)
            QTest::addRow("%s at 22", row.name) << 22 << row.name << row.at22;
    }
    void control_rectangles()
    {
        QFETCH(int, lineHeight);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        // The density stays at the design value, so the line height alone drives the change.
        form_->AdaptLayout(kDesignDensity, lineHeight);
        QCOMPARE(Control(*form_, name.toLatin1().constData())->geometry(), rect);
    }

    // The controls that are windows of their own (the fields and the
    // buttons) never cover one another, and every control stays inside the
    // client area, at the design line height and at others.
    void controls_stay_inside_and_fields_and_buttons_never_overlap_data()
    {
        QTest::addColumn<int>("lineHeight");
        // The design height, a smaller one and a larger one, since rounding can push neighbours
        // together in either direction.
        for (const int lineHeight : {29, 22, 35})
            QTest::addRow("%d", lineHeight) << lineHeight;
    }
    void controls_stay_inside_and_fields_and_buttons_never_overlap()
    {
        QFETCH(int, lineHeight);
        form_->AdaptLayout(kDesignDensity, lineHeight);
        // Read after AdaptLayout, which resizes the form as well as its controls.
        const QRect client = form_->rect();
        QList<QWidget*> solid;
        // Direct children only, so a widget that a control may hold inside itself isn't measured
        // against the form's coordinates.
        for (QWidget* control : form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
            // Labels and the flag picture are left out, as the flag buttons lie on top of the
            // picture on purpose.
            if (qobject_cast<TFnpNumericEdit*>(control) || qobject_cast<TExplorerButton*>(control))
                solid << control;
        }
        // Two amount fields and twelve buttons. The fixed count keeps the overlap check below from
        // passing on an empty or incomplete list. The hidden NEdit2 is included, so it may not
        // overlap anything either.
        QCOMPARE(solid.size(), 14);
        // Starting b after a compares each pair once and no control with itself.
        for (int a = 0; a < solid.size(); ++a)
            for (int b = a + 1; b < solid.size(); ++b)
                QVERIFY2(!solid[a]->geometry().intersects(solid[b]->geometry()),
                         qPrintable(solid[a]->objectName() + QStringLiteral(" covers ") + solid[b]->objectName()));
    }

    // Expected edges of the controls whose size depends on a font. The right edge of the results,
    // for example, goes from 208 to 158, which is 208 * 22 / 29 rounded. NEdit2 is listed with
    // height 0 because its height follows the font, not the scale.
    void sized_controls_keep_their_anchored_edges_data()
    {
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("rightOfResults");  // Label1 and Label4
        QTest::addColumn<int>("topOfLabel1");
        QTest::addColumn<int>("topOfLabel4");
        QTest::addColumn<int>("topOfLabel3");
        QTest::addColumn<QRect>("nEdit2WithoutHeight");
        QTest::addColumn<QSize>("client");
        QTest::newRow("design") << 29 << 208 << 59 << 20 << 67 << QRect(32, 56, 180, 0) << QSize(292, 117);
        QTest::newRow("22") << 22 << 158 << 45 << 15 << 51 << QRect(24, 42, 137, 0) << QSize(222, 89);
    }
    void sized_controls_keep_their_anchored_edges()
    {
        QFETCH(int, lineHeight);
        QFETCH(int, rightOfResults);
        QFETCH(int, topOfLabel1);
        QFETCH(int, topOfLabel4);
        QFETCH(int, topOfLabel3);
        QFETCH(QRect, nEdit2WithoutHeight);
        QFETCH(QSize, client);
        form_->AdaptLayout(kDesignDensity, lineHeight);
        for (TLabel* label : {form_->Label1, form_->Label4}) {
            // x plus width is used because QRect::right() would be one less than the true edge.
            QCOMPARE(label->x() + label->width(), rightOfResults);
            // Width and height come from the label's own font metrics, so the test doesn't depend
            // on which font is installed.
            QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("0")));
            QCOMPARE(label->height(), QFontMetrics(label->font()).height());
        }
        QCOMPARE(form_->Label1->y(), topOfLabel1);
        QCOMPARE(form_->Label4->y(), topOfLabel4);
        QCOMPARE(form_->Label3->pos(), QPoint(0, topOfLabel3));
        const QRect field = form_->NEdit2->geometry();
        // Position and width are compared with the height blanked out; the height is then checked
        // against the font, plus a fixed 8 pixels that don't scale.
        QCOMPARE(QRect(field.x(), field.y(), field.width(), 0), nEdit2WithoutHeight);
        QCOMPARE(field.height(), QFontMetrics(form_->NEdit2->font()).height() + 8);
        QCOMPARE(form_->size(), client);
    }

    // The font columns are not the plain ratio of line heights. 23 * 22 / 29 is about 17.4, yet 18
    // is expected, and 23 * 21 / 29 is about 16.7, yet 16 is expected. Rounding the ratio directly
    // would break these rows.
    void scaling_arithmetic_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("windowFont");
        QTest::addColumn<int>("font23");
        QTest::addColumn<int>("font13");
        QTest::newRow("design") << 120 << 29 << 23 << 23 << 13;
        QTest::newRow("120 with a 22-pixel line") << 120 << 22 << 23 << 18 << 10;
        QTest::newRow("96") << 96 << 21 << 18 << 16 << 9;
        QTest::newRow("144") << 144 << 35 << 28 << 28 << 16;
    }
    void scaling_arithmetic()
    {
        QFETCH(int, density);
        QFETCH(int, lineHeight);
        QFETCH(int, windowFont);
        QFETCH(int, font23);
        QFETCH(int, font13);
        QCOMPARE(WindowFontPixels(density), windowFont);
        QCOMPARE(ScaleFontPixels(23, density, lineHeight), font23);
        QCOMPARE(ScaleFontPixels(13, density, lineHeight), font13);
        // The design line height must map exactly onto the actual one, whatever that is.
        QCOMPARE(ScaleLength(29, lineHeight), lineHeight);
        // At the design height lengths stay unchanged, negative ones included.
        QCOMPARE(ScaleLength(-3, 29), -3);
        QCOMPARE(MulDivRounded(5, 1, 2), 3);   // halves away from zero
        QCOMPARE(MulDivRounded(-5, 1, 2), -3);
    }

    // The right edge stays at 208 while the caption changes, so a longer result extends to the
    // left and a shorter one must bring back the exact start rectangle.
    void result_labels_grow_to_the_left()
    {
        form_->AdaptLayout(kDesignDensity, kDesignLineHeight);
        TLabel* label = form_->Label1;
        const QRect start = label->geometry();
        label->SetCaption(QStringLiteral("1.936.269.980,64"));
        QVERIFY(label->width() > start.width());
        QCOMPARE(label->x() + label->width(), 208);
        label->SetCaption(QStringLiteral("0"));
        QCOMPARE(label->geometry(), start);
        QCOMPARE(start.topLeft() + QPoint(start.width(), 0), QPoint(208, 59));
    }

    // A width of zero would leave nothing to click, and a click on Label3 is what starts national
    // entry. Unlike the results, this label keeps its left edge at 0 and grows to the right.
    void empty_code_label_is_one_blank_wide()
    {
        QCOMPARE(form_->Label3->Caption(), QString());
        QCOMPARE(form_->Label3->width(), QFontMetrics(form_->Label3->font()).horizontalAdvance(QLatin1Char(' ')));
        QVERIFY(form_->Label3->width() > 0);
        form_->Label3->SetCaption(QStringLiteral("ITL"));
        QCOMPARE(form_->Label3->x(), 0);
        QVERIFY(form_->Label3->width() > QFontMetrics(form_->Label3->font()).horizontalAdvance(QLatin1Char(' ')));
    }

    void start_state()
    {
        form_->AdaptLayout(kDesignDensity, kDesignLineHeight);
        // isVisibleTo asks whether the control would show if the form did. The form hasn't been
        // shown here, so isVisible would be false for all of them.
        QVERIFY(form_->nEdit1->isVisibleTo(form_.get()));
        QVERIFY(!form_->NEdit2->isVisibleTo(form_.get()));
        QVERIFY(form_->Label1->isVisibleTo(form_.get()));
        QVERIFY(!form_->Label4->isVisibleTo(form_.get()));
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("0,00"));
        QCOMPARE(form_->NEdit2->text(), QStringLiteral("0,00"));
        QCOMPARE(form_->Label1->Caption(), QStringLiteral("0"));
        QCOMPARE(form_->Label4->Caption(), QStringLiteral("0"));
        QCOMPARE(form_->Label2->Caption(), QString());
        // Label2 keeps its full size despite the empty caption, so it can be clicked before it
        // shows any text.
        QCOMPARE(form_->Label2->size(), QSize(201, 29));
        QCOMPARE(form_->Label3->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form_->Label2->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form_->EB11->cursor().shape(), Qt::PointingHandCursor);
        // The flag buttons keep the plain arrow, as checked on EB3; the hand marks the two labels
        // and the euro button.
        QCOMPARE(form_->EB3->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(form_->Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(form_->Label1->palette().color(QPalette::Window), TForm1::kWindowColour);
        // Filling the background in the window colour makes the label paint over whatever lies
        // beneath it.
        QVERIFY(form_->Label1->autoFillBackground());
    }

    // The grey row depends on the real window colour: by the WCAG formula, 110, 110, 110 has a
    // contrast of about 5.1:1 on pure white, so measuring against white would wrongly keep it.
    void label_text_stays_readable_on_the_pale_window_data()
    {
        QTest::addColumn<QColor>("themeText");
        QTest::addColumn<QColor>("labelText");
        QTest::newRow("light theme keeps its dark text") << QColor(30, 30, 60) << QColor(30, 30, 60);
        QTest::newRow("dark theme's light text becomes black") << QColor(235, 235, 235) << QColor(Qt::black);
        QTest::newRow("mid grey below 4.5:1 becomes black") << QColor(110, 110, 110) << QColor(Qt::black);
    }
    void label_text_stays_readable_on_the_pale_window()
    {
        QFETCH(QColor, themeText);
        QFETCH(QColor, labelText);
        const QPalette original = QApplication::palette();
        QPalette theme = original;
        theme.setColor(QPalette::WindowText, themeText);
        // The palette belongs to the whole application, so it is in place only while the window is
        // built.
        QApplication::setPalette(theme);
        // A window of its own, because form_ was already built in init under the normal palette.
        TForm1 form;
        form.Build();
        // Restored before the checks, since a failing QCOMPARE returns at once and would leave the
        // altered theme to later tests.
        QApplication::setPalette(original);
        for (TLabel* label : {form.Label1, form.Label3, form.Label4})
            QCOMPARE(label->palette().color(QPalette::WindowText), labelText);
        // The contact line stays red whatever the theme's text colour is.
        QCOMPARE(form.Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }

    void frame_title_and_stacking()
    {
        QVERIFY(form_->windowTitle().startsWith(QStringLiteral("\u20AC-Zelk") + QString(13, QLatin1Char(' '))));
        // The sign, the hyphen, the four letters and the 13 blanks make 19 characters, so more
        // text must follow the blanks.
        QVERIFY(form_->windowTitle().size() > 19);
        QVERIFY(form_->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(!form_->windowIcon().isNull());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // The native window exists only after show, so the flag is checked once on the widget and
        // again on the window that was really created.
        QVERIFY(form_->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    }

    // The controls have fixed places and don't follow the size of the form, so maximising only
    // adds empty space around them.
    void maximised_window_keeps_every_control_in_place()
    {
        form_->AdaptLayout(kDesignDensity, kDesignLineHeight);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        const QRect field = form_->nEdit1->geometry();
        const QRect picture = form_->Image1->geometry();
        form_->showMaximized();
        // Window managers resize asynchronously, so the test waits until the width passes the
        // design's 292 before it compares anything.
        QTRY_VERIFY(form_->width() > 292);
        QCOMPARE(form_->nEdit1->geometry(), field);
        QCOMPARE(form_->Image1->geometry(), picture);
        form_->showNormal();
        QTRY_COMPARE(form_->size(), QSize(292, 117));
    }

    // Tab and Shift+Tab must leave the focus where it is. The partial selection proves it: a line
    // edit selects all its text when Tab brings the focus in, so a focus that went round and came
    // back would lose the selection of ,0.
    void first_activation_focuses_euro_field_with_all_selected()
    {
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(QApplication::focusWidget(), form_->nEdit1);
        QCOMPARE(form_->nEdit1->selectedText(), QStringLiteral("0,00"));
        form_->nEdit1->setSelection(1, 2);
        QTest::keyClick(form_->nEdit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->nEdit1);
        QCOMPARE(form_->nEdit1->selectedText(), QStringLiteral(",0"));
        QTest::keyClick(form_->nEdit1, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form_->nEdit1);
        QCOMPARE(form_->nEdit1->selectedText(), QStringLiteral(",0"));
    }

    // Walks over each pixel of the stretched picture and looks for the buttons beneath it. A flag
    // pixel outside every button, or in two at once, fails.
    void every_flag_lies_inside_its_own_button()
    {
        form_->AdaptLayout(kDesignDensity, kDesignLineHeight);
        const QImage stretched = form_->Image1->Stretched();
        QCOMPARE(stretched.size(), QSize(65, 113));
        // Moves picture coordinates into those of the form, in which the button rectangles are
        // given.
        const QPoint origin = form_->Image1->pos();
        TExplorerButton* buttons[] = {form_->EB0, form_->EB1, form_->EB2, form_->EB3, form_->EB4, form_->EB5,
                                      form_->EB6, form_->EB7, form_->EB8, form_->EB9, form_->EB10};
        int flagPixels[11] = {};
        for (int y = 0; y < stretched.height(); ++y) {
            for (int x = 0; x < stretched.width(); ++x) {
                // The comparison is exact, so a stretch that blended colours at a flag's edge
                // would turn ground pixels into flag pixels.
                if (stretched.pixel(x, y) == kPictureGround)
                    continue;
                const QPoint at = origin + QPoint(x, y);
                int owners = 0;
                for (int b = 0; b < 11; ++b) {
                    if (buttons[b]->geometry().contains(at)) {
                        ++owners;
                        ++flagPixels[b];
                    }
                }
                QVERIFY2(owners == 1, qPrintable(QStringLiteral("flag pixel at %1,%2 lies in %3 buttons")
                                                     .arg(at.x()).arg(at.y()).arg(owners)));
            }
        }
        // Without a lower bound, a picture of plain ground would pass. A design-size button such
        // as EB3 has 25 * 17 = 425 pixels, so a flag has to fill more than a third of it.
        for (int b = 0; b < 11; ++b)
            QVERIFY2(flagPixels[b] > 150, qPrintable(QStringLiteral("EB%1 holds only %2 flag pixels").arg(b).arg(flagPixels[b])));
    }

    void hovered_flag_button_draws_a_raised_bevel_over_the_unchanged_flag()
    {
        form_->AdaptLayout(kDesignDensity, kDesignLineHeight);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Taken before the hover, as the reference for the flag's inner pixels and for the state
        // after leaving.
        const QImage before = form_->grab().toImage();
        Hover(form_->EB3);
        QCOMPARE(form_->EB3->CurrentState(), TExplorerButton::State::Hover);
        const QImage after = form_->grab().toImage();
        // The rectangle of EB3 in the design, in form coordinates, because the whole form is
        // grabbed.
        const QRect r(224, 49, 25, 17);
        const QRgb light = form_->EB3->palette().color(QPalette::Light).rgb();
        const QRgb dark = form_->EB3->palette().color(QPalette::Dark).rgb();
        // Left and top are light, right and bottom dark. The upright sides own the corners: the
        // top right one is dark and the bottom left one light.
        QCOMPARE(after.pixel(r.left(), r.top()), light);
        QCOMPARE(after.pixel(r.right(), r.top()), dark);
        QCOMPARE(after.pixel(r.left(), r.bottom()), light);
        QCOMPARE(after.pixel(r.right(), r.bottom()), dark);
        QCOMPARE(after.pixel(r.left() + 5, r.top()), light);
        QCOMPARE(after.pixel(r.left() + 5, r.bottom()), dark);
        // Starts one pixel inside the rectangle, so the bevel must be exactly one pixel wide and
        // leave the flag beneath it untouched.
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.right(); ++x)
                QCOMPARE(after.pixel(x, y), before.pixel(x, y));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(form_->EB3, &leave);
        // The full image is compared, so leaving must remove the bevel without a trace anywhere in
        // the window.
        QCOMPARE(form_->grab().toImage(), before);
    }

    void euro_button_glyph_and_bevel_when_hovered_and_pressed()
    {
        form_->AdaptLayout(kDesignDensity, kDesignLineHeight);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        TExplorerButton* button = form_->EB11;
        // The glyph is wider than the button, so it starts one pixel outside on the left. Pressing
        // shifts it by one pixel each way, from -1, 2 to 0, 3.
        QCOMPARE(button->GlyphOrigin(TExplorerButton::State::Hover), QPoint(-1, 2));
        QCOMPARE(button->GlyphOrigin(TExplorerButton::State::Pressed), QPoint(0, 3));
        const QRgb light = button->palette().color(QPalette::Light).rgb();
        const QRgb dark = button->palette().color(QPalette::Dark).rgb();
        Hover(button);
        QImage hovered = button->grab().toImage();
        // The glyph (white, keyed to the window colour) covers the sides in
        // rows 2 to 30; the bevel shows above and below it.
        QCOMPARE(hovered.pixel(0, 1), light);
        QCOMPARE(hovered.pixel(24, 1), dark);
        QCOMPARE(hovered.pixel(0, 31), light);
        QCOMPARE(hovered.pixel(24, 31), dark);
        QCOMPARE(hovered.pixel(0, 10), TForm1::kWindowColour.rgb());
        QCOMPARE(hovered.pixel(24, 10), TForm1::kWindowColour.rgb());
        // Sent without a release, so the button stays pressed while it is grabbed.
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(12, 16));
        QCOMPARE(button->CurrentState(), TExplorerButton::State::Pressed);
        const QImage pressed = button->grab().toImage();
        // The bevel is reversed when pressed: dark on the left, light on the right. The glyph now
        // covers rows 3 to 31, so the sides show in rows 2 and 32.
        QCOMPARE(pressed.pixel(0, 2), dark);
        QCOMPARE(pressed.pixel(24, 2), light);
        QCOMPARE(pressed.pixel(0, 32), dark);
        QCOMPARE(pressed.pixel(0, 10), TForm1::kWindowColour.rgb());
        // The sign moved one pixel right and one down.
        QVERIFY(pressed != hovered);
        // The same 14 by 20 patch, read one pixel further right and down in the pressed image. It
        // lies well inside the button, so the bevel doesn't disturb the comparison.
        QCOMPARE(pressed.copy(8, 5, 14, 20), hovered.copy(7, 4, 14, 20));
        // Ends the press, so the mouse button doesn't count as held down in the next test.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(12, 16));
    }
};

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(ConverterWindowTest)
#include "converter_window_tests.moc"
