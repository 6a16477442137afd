#include "library/olvane_environment.h"

#include "library/environment_model.h"

// A calculation can reach +infinity itself; that is a result for the result check, not a
// failure: the marker means an error only once one is recorded.
bool COlvaneironment::IsErrorValue(double value) {
    return value == ERROR_VALUE && Errors().HasError();
}

CEvalError& COlvaneironment::Errors() {
    return model_.EvalError();
}
