#include "ui/key_button.h"

#include <QFontMetrics>

namespace {

constexpr int kSmallestPixels = 6;

} // namespace

CKeyButton::CKeyButton(const QString& label, QWidget* parent)
    : QPushButton(label, parent), base_(font()) {}

void CKeyButton::SetLabel(const QString& label) {
    setText(label);
    FitLabel();
}

void CKeyButton::SetBaseFont(const QFont& font) {
    base_ = font;
    FitLabel();
}

void CKeyButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    FitLabel();
}

void CKeyButton::FitLabel() {
    // A little room either side, as a key's frame takes it.
    const int room = width() - 2 - width() / 10;
    QFont fitted = base_;
    for (int pixels = base_.pixelSize();
         pixels > kSmallestPixels && QFontMetrics(fitted).horizontalAdvance(text()) > room;) {
        fitted.setPixelSize(--pixels);
    }
    setFont(fitted);
}
