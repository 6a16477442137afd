// The Plot view beside the keypad, over the real model: what it draws, how the mouse moves it,
// its pictures, and Misc's Plot entry that opens it on the command line. The screenshots go to the
// build tree's screens folder at the scale the test runs at (QT_SCALE_FACTOR=2 for twice it).

#include "display/value_text.h"
#include "engine/key_source.h"
#include "plot/loan_schedule.h"
#include "ui/plot_canvas.h"
#include "ui/plot_image_file.h"
#include "ui/plot_view.h"
#include "ui/qt_text.h"
#include "ui/tests/window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <numbers>

namespace {

class PlotViewTest : public WindowAndCycle {
protected:
    PlotViewTest() {
        frame.resize(1100, 560);
        frame.findChild<QAction*>("showPlot")->trigger();
        QApplication::processEvents();
    }

    CPlotView& plot() { return frame.PlotView(); }
    CPlotCanvas& canvas() { return plot().Canvas(); }
    // Typed into the view's line and Enter pressed, as the user does.
    void Ask(const char* request) {
        plot().RequestLine().clear();
        QTest::keyClicks(&plot().RequestLine(), request);
        QTest::keyClick(&plot().RequestLine(), Qt::Key_Return);
        QApplication::processEvents();
    }
    void Screenshot(const char* what) {
        QApplication::processEvents();
        const QPixmap picture = frame.grab();
        ASSERT_FALSE(picture.isNull());
        QDir().mkpath(CALC_SCREENS_DIR);
        const QString path = QString("%1/plot-%2-%3x.png")
                                 .arg(CALC_SCREENS_DIR, what)
                                 .arg(picture.devicePixelRatio());
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
    }
    // A mouse event straight to the canvas, at a place of its own.
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, canvas().mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&canvas(), &event);
    }
    // The canvas painted now, at its present size.
    PlotGeometry FreshGeometry() {
        canvas().repaint();
        return canvas().Geometry();
    }
};

TEST_F(PlotViewTest, ToolsPlotShowsTheViewBesideTheKeypad) {
    auto* dock = frame.findChild<QDockWidget*>("plotDock");
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    const QRect keypad = frame.View().geometry();
    EXPECT_GE(dock->geometry().left(), keypad.right());
    EXPECT_TRUE(plot().RequestLine().hasFocus());
}

TEST_F(PlotViewTest, FunctionsOfXHistogramAndLoanAreDrawnAndPictured) {
    Ask("Sin(x) * Exp(-x / 300); Cos(x) 0 720");
    ASSERT_TRUE(canvas().HasFigure()) << plot().Message().toStdString();
    ASSERT_EQ(canvas().Figure().series.size(), 2u);
    EXPECT_EQ(canvas().Figure().series[0].points.size(), 400u);
    // Degrees, the model's unit: Cos(360) is 1.
    EXPECT_NEAR(canvas().Figure().series[1].points[200].y,
                std::cos(200 * 720.0 / 399 * std::numbers::pi / 180), 1e-12);
    Screenshot("function");

    for (const double v : {12, 15, 11, 18, 14, 13, 35, 16, 12, 14, 17, 15, 19, 13, 16, 14}) {
        model.DataSet().Add(v);
    }
    Ask("data hist");
    ASSERT_TRUE(canvas().HasFigure());
    EXPECT_EQ(canvas().Figure().title, u"Histogram");
    Screenshot("histogram");

    Ask("loan 200000 0.5 360");
    ASSERT_EQ(canvas().Figure().series.size(), 3u);
    EXPECT_TRUE(canvas().Figure().y2.has_value());
    Screenshot("loan");
}

TEST_F(PlotViewTest, AMistakeShowsUnderTheLineAndKeepsThePlot) {
    Ask("x 0 10");
    ASSERT_TRUE(canvas().HasFigure());
    Ask("x 10 0");
    EXPECT_EQ(plot().Message(), "FROM must lie below TO");
    EXPECT_EQ(canvas().Figure().x.high, 10);
    Ask("Log(x) -2 -1");
    EXPECT_EQ(plot().Message(), "No point of the plot has a value");
}

TEST_F(PlotViewTest, TheCrosshairShowsXAndYUnderTheMouse) {
    Ask("2 * x 0 10");
    const PlotGeometry geometry = FreshGeometry();
    const QPointF at = geometry.area.center();
    Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(canvas().Crosshair().has_value());
    const DisplayOptions display = model.Options().Display();
    const QString expected = "x " + ToQString(FormatValueText(geometry.XAt(at.x()), display)) +
                             "  y " + ToQString(FormatValueText(geometry.YAt(at.y()), display));
    EXPECT_EQ(canvas().CrosshairText(), expected);
}

TEST_F(PlotViewTest, WheelZoomsAboutTheMouseDragPansDoubleClickGoesBack) {
    Ask("x 0 10");
    const PlotRange before = canvas().Ranges().x;
    const PlotGeometry geometry = FreshGeometry();
    const QPointF centre = geometry.area.center();
    const double under = geometry.XAt(centre.x());
    QWheelEvent wheel(centre, canvas().mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas(), &wheel);
    const PlotRange zoomed = canvas().Ranges().x;
    EXPECT_NEAR(zoomed.Span(), before.Span() * 0.85, 1e-9);
    // The value under the mouse stays where it was.
    EXPECT_NEAR((PlotGeometry{geometry.area, canvas().Ranges()}.XAt(centre.x())), under, 1e-9);

    const PlotGeometry after = FreshGeometry();
    const double perPixel = zoomed.Span() / after.area.width();
    Mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, centre + QPointF(40, 0), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, centre + QPointF(40, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(canvas().Ranges().x.low, zoomed.low - 40 * perPixel, 1e-9);

    QTest::mouseDClick(&canvas(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    EXPECT_EQ(canvas().Ranges().x.low, before.low);
    EXPECT_EQ(canvas().Ranges().x.high, before.high);
}

TEST_F(PlotViewTest, SaveWritesPngAndSvgAndCopyFillsTheClipboard) {
    Ask("Sin(x) 0 360");
    const QString png = home.folder.path() + "/sin.png";
    const QString svg = home.folder.path() + "/sin.svg";
    ASSERT_TRUE(plot().SavePicture(png)) << plot().Message().toStdString();
    ASSERT_TRUE(plot().SavePicture(svg)) << plot().Message().toStdString();
    const QImage image(png);
    EXPECT_EQ(image.size(), canvas().size());
    QFile drawing(svg);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    const QByteArray text = drawing.readAll();
    EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains("<path")) << "the curve is a path";

    // A request that names its file writes it too.
    Ask(QString("Cos(x) 0 360 > %1/cos.png").arg(home.folder.path()).toUtf8().constData());
    EXPECT_TRUE(QImage(home.folder.path() + "/cos.png").width() > 0);

    plot().CopyPicture();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST(PlotImageTest, TwiceTheScaleHasTwiceThePixelsOfTheSameDrawing) {
    const PlotFigure figure = LoanFigure(*LoanScheduleOf(10000, 1, 12), DisplayOptions{});
    const QImage once = PlotImage(figure, FigureRanges(figure), QSize(400, 250), 1.0);
    const QImage twice = PlotImage(figure, FigureRanges(figure), QSize(400, 250), 2.0);
    EXPECT_EQ(once.size(), QSize(400, 250));
    EXPECT_EQ(twice.size(), QSize(800, 500));
    // The same picture: scaled down, twice the scale is close to once.
    const QImage down = twice.scaled(once.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(once.format());
    int differing = 0;
    for (int y = 0; y < once.height(); ++y) {
        for (int x = 0; x < once.width(); ++x) {
            const QColor a = once.pixelColor(x, y);
            const QColor b = down.pixelColor(x, y);
            differing += std::abs(a.red() - b.red()) + std::abs(a.blue() - b.blue()) > 160 ? 1 : 0;
        }
    }
    EXPECT_LT(differing, once.width() * once.height() / 50);
}

// The Misc key's list and its Plot entry, as the user taps them: the view opens, with the
// command line as its request, drawn.
class PlotEntryTest : public WindowAndCycle {
protected:
    static constexpr int32_t kMiscKey = 19;

    PlotEntryTest() { frame.resize(1100, 560); }

    QDockWidget& Dock() { return *frame.findChild<QDockWidget*>("plotDock"); }
    CPlotView& plot() { return frame.PlotView(); }
    void ChoosePlot() {
        QTest::mouseClick(frame.View().Keypad().FixedKeyButton(kMiscKey), Qt::LeftButton);
        ASSERT_TRUE(frame.View().InfoArea().IsPicking());
        const int32_t item = model.Keypad().Source(kSourceMisc)->FindByName(u"Plot");
        ASSERT_GE(item, 0);
        ClickInfoLine(frame.View().InfoArea(), item);
        QApplication::processEvents();
    }
};

TEST_F(PlotEntryTest, TheLineIsDrawnInThePlotView) {
    ASSERT_FALSE(Dock().isVisible());
    QTest::keyClicks(&line(), "Sin(x) 0 360");
    ChoosePlot();
    EXPECT_TRUE(Dock().isVisible());
    EXPECT_EQ(plot().RequestLine().text(), "Sin(x) 0 360");
    ASSERT_TRUE(plot().Canvas().HasFigure()) << plot().Message().toStdString();
    ASSERT_EQ(plot().Canvas().Figure().series.size(), 1u);
    EXPECT_EQ(plot().Canvas().Figure().series[0].points.size(), 400u);
    EXPECT_EQ(plot().Canvas().Figure().x.high, 360);
    // The command line stays as it was, for the user to run or change.
    EXPECT_EQ(line().text(), "Sin(x) 0 360");
    EXPECT_FALSE(frame.View().InfoArea().IsPicking());
}

TEST_F(PlotEntryTest, AnEmptyLineOrAnAnswerOpensTheViewAsItIs) {
    ChoosePlot();
    EXPECT_TRUE(Dock().isVisible());
    EXPECT_TRUE(plot().RequestLine().text().isEmpty());
    EXPECT_FALSE(plot().Canvas().HasFigure());

    Dock().hide();
    Enter("2+3");
    ChoosePlot();
    EXPECT_TRUE(Dock().isVisible());
    EXPECT_TRUE(plot().RequestLine().text().isEmpty());
    EXPECT_FALSE(plot().Canvas().HasFigure());
}

TEST_F(PlotEntryTest, AFailingRequestShowsItsMessageInTheView) {
    QTest::keyClicks(&line(), "loan 1000 5");
    ChoosePlot();
    EXPECT_TRUE(Dock().isVisible());
    EXPECT_EQ(plot().RequestLine().text(), "loan 1000 5");
    EXPECT_EQ(plot().Message(), "loan takes AMOUNT RATE PERIODS, the rate in percent per period");
    EXPECT_FALSE(plot().Canvas().HasFigure());
}

} // namespace
