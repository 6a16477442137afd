#include "persistence/testing/component_part.h"

#include <utility>

void TakeComponentPart(Component component, CStateImage& from, CStateImage& into) {
    using std::swap;
    switch (component) {
    case Component::FullState:
        swap(from, into);
        break;
    case Component::DataSet:
        swap(from.dataSet, into.dataSet);
        break;
    case Component::Memories:
        swap(from.memories, into.memories);
        break;
    case Component::Constants:
        for (std::size_t c = 0; c < from.categories.size(); ++c) {
            swap(from.categories[c].constants, into.categories[c].constants);
        }
        break;
    case Component::Workdays:
        swap(from.options.workStart, into.options.workStart);
        swap(from.options.workEnd, into.options.workEnd);
        swap(from.options.firstWorkYear, into.options.firstWorkYear);
        swap(from.options.workCalendar, into.options.workCalendar);
        break;
    case Component::GraduatedRates:
        swap(from.options.rateSchedules, into.options.rateSchedules);
        break;
    case Component::ProgramCode:
        // The program's marked procedures come with it.
        swap(from.programCode, into.programCode);
        for (std::size_t c = 0; c < from.categories.size(); ++c) {
            swap(from.categories[c].procedures, into.categories[c].procedures);
        }
        break;
    }
}
