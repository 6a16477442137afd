#include "ui/dialog_buttons.h"

QPushButton* AddButton(const QString& text, const char* objectName, const char* keys,
                       QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setShortcut(QKeySequence(keys));
    button->setToolTip(QString("%1 (%2)").arg(text, QKeySequence(keys).toString()));
    return button;
}
