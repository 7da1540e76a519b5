// Where the Qt window opens on the screen that the test runs on (CTest runs
// it on offscreen screens of several sizes and scales): wholly inside the
// screen's available area, at the design position along each axis where the
// window fits there, and flush with the area's far edge along an axis where
// the design position would cut it.

#include "ui/converter_window.h"
#include "window/window_description.h"

#include "conversion/separators.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace zelk;

class WindowPlacementOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opens_wholly_in_sight()
    {
        SetCurrentSeparators(Separators{",", "."});
        TForm1 form;
        form.Build();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect area = form.screen()->availableGeometry();
        const QRect frame = form.frameGeometry();
        qInfo("screen %dx%d, window %dx%d at %d,%d", area.width(), area.height(), frame.width(), frame.height(),
              frame.x(), frame.y());
        QVERIFY2(area.contains(frame), "the window reaches beyond the screen");

        const bool designFitsAcross = kDesignWindowPosition.x + frame.width() <= area.right() + 1;
        const bool designFitsDown = kDesignWindowPosition.y + frame.height() <= area.bottom() + 1;
        QCOMPARE(frame.x(), designFitsAcross ? kDesignWindowPosition.x : area.right() + 1 - frame.width());
        QCOMPARE(frame.y(), designFitsDown ? kDesignWindowPosition.y : area.bottom() + 1 - frame.height());
    }
};

QTEST_MAIN(WindowPlacementOnScreenTest)
#include "window_placement_on_screen_tests.moc"
