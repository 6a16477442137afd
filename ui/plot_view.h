#pragma once
// CPlotView: the window's Plot view beside the keypad. A line takes what to plot, as the
// terminal's :plot does (an expression of x with its range, data with its kind, loan with its
// terms); Enter draws it on the model. Copy puts the picture on the clipboard; Save writes it as
// PNG or SVG.

#include <QWidget>

class CCalcEng;
class CPlotCanvas;
class QLabel;
class QLineEdit;

class CPlotView : public QWidget {
    Q_OBJECT

public:
    // The model outlives the view.
    explicit CPlotView(CCalcEng& model, QWidget* parent = nullptr);

    // Draws the request; false, with its message under the line, when there is nothing to draw.
    bool Plot(const QString& request);
    CPlotCanvas& Canvas() const { return *canvas_; }
    QLineEdit& RequestLine() const { return *request_; }
    QString Message() const;
    void CopyPicture();
    // A file named by its ending; the file dialog asks when no path is given.
    bool SavePicture(QString path = {});

private:
    CCalcEng& model_;
    QLineEdit* request_;  // owned by the view
    CPlotCanvas* canvas_; // owned by the view
    QLabel* message_;     // owned by the view: the failure, or the crosshair's place
};
