#include "engine/run_events.h"

#include "engine/calc_eng.h"

void SetRunEvents(CCalcEng& model, CRunEvents* events) {
    if (events == nullptr) {
        model.ScriptSite().SetRunEvents({});
        return;
    }
    model.ScriptSite().SetRunEvents(
        {[events](std::chrono::milliseconds elapsed) { return events->WhileRunning(elapsed); },
         [events] { events->RunEnded(); }});
}
