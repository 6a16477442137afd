#include "ui/plot_view.h"

#include "plot/plot_image.h"
#include "plot/plot_request.h"
#include "ui/plot_canvas.h"
#include "ui/plot_image_file.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CPlotView::CPlotView(CCalcEng& model, QWidget* parent)
    : QWidget(parent), model_(model), request_(new QLineEdit(this)), canvas_(new CPlotCanvas(this)),
      message_(new QLabel(this)) {
    setObjectName("plotView");
    request_->setObjectName("plotRequest");
    request_->setPlaceholderText("Sin(x) 0 360   data hist   loan 200000 0.5 360");
    request_->setToolTip("EXPR[; EXPR] [FROM TO [POINTS]] [y=LOW:HIGH], data [line|points|hist "
                         "[BINS]|box], or loan AMOUNT RATE PERIODS");
    connect(request_, &QLineEdit::returnPressed, this, [this] { Plot(request_->text()); });
    message_->setObjectName("plotMessage");
    message_->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    auto* copy = new QPushButton("Copy", this);
    auto* save = new QPushButton("Save...", this);
    copy->setToolTip("The picture to the clipboard");
    save->setToolTip("The picture as a PNG or an SVG file");
    connect(copy, &QPushButton::clicked, this, &CPlotView::CopyPicture);
    connect(save, &QPushButton::clicked, this, [this] { SavePicture(); });
    buttons->addWidget(message_, 1);
    buttons->addWidget(copy);
    buttons->addWidget(save);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(request_);
    layout->addWidget(canvas_, 1);
    layout->addLayout(buttons);
}

bool CPlotView::Plot(const QString& request) {
    const ParsedPlotRequest parsed = ParsePlotRequest(FromQString(request));
    if (!parsed.error.empty()) {
        message_->setText(ToQString(parsed.error));
        return false;
    }
    FigureResult result = BuildFigure(model_, parsed.request);
    if (!result.error.empty()) {
        QStringList lines;
        for (const Text& line : result.error) {
            lines << ToQString(line);
        }
        message_->setText(lines.join('\n'));
        return false;
    }
    canvas_->SetFigure(std::move(result.figure));
    message_->setText("Wheel zooms, drag pans, double click shows all");
    if (!parsed.request.imageFile.empty()) {
        return SavePicture(ToQString(parsed.request.imageFile));
    }
    return true;
}

QString CPlotView::Message() const {
    return message_->text();
}

void CPlotView::CopyPicture() {
    if (canvas_->HasFigure()) {
        QApplication::clipboard()->setImage(
            PlotImage(canvas_->Figure(), canvas_->Ranges(), canvas_->size(), devicePixelRatioF()));
    }
}

bool CPlotView::SavePicture(QString path) {
    if (!canvas_->HasFigure()) {
        return false;
    }
    if (path.isEmpty()) {
        path = QFileDialog::getSaveFileName(this, "Save Plot", "plot.png",
                                            "PNG image (*.png);;SVG drawing (*.svg)");
        if (path.isEmpty()) {
            return false;
        }
    }
    QString error;
    if (!WritePlotFile(canvas_->Figure(), canvas_->Ranges(), canvas_->size(), path, error)) {
        message_->setText("Cannot write " + path + ": " + error);
        return false;
    }
    message_->setText("Written to " + path);
    return true;
}
