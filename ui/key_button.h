#pragma once
// A keypad key whose label shrinks, never grows, to fit the key, so long labels ("DataIn",
// "UnEdit", a procedure's name on a function key) stay whole at any window size.

#include <QFont>
#include <QPushButton>

class CKeyButton : public QPushButton {
public:
    CKeyButton(const QString& label, QWidget* parent);

    void SetLabel(const QString& label);
    // The font every key shares; the label uses it whenever it fits.
    void SetBaseFont(const QFont& font);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitLabel();

    QFont base_;
};
