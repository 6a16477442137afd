#include "engine/info_area.h"

#include "engine/info_page.h"

void CInfoArea::Show(TextView title, std::span<const Text> lines) {
    SetTitle(title);
    SetLines(lines);
    Redraw();
    FocusCommandBox();
}

void CInfoArea::ShowPage(const CInfoPage& page) {
    const std::span<const Text> lines = page.Lines();
    if (HasTitleLine(lines)) {
        Show(lines.front(), lines.subspan(1));
    }
}
