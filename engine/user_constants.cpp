#include "engine/user_constants.h"

#include "engine/calc_eng.h"

namespace {

int32_t CategoryOf(std::size_t list) {
    return kSourceMony + static_cast<int32_t>(list);
}

} // namespace

UserConstantLists CopyUserConstants(const CCalcEng& model) {
    UserConstantLists lists;
    for (std::size_t list = 0; list < lists.size(); ++list) {
        const CFuncDefArray& constants = model.Category(CategoryOf(list)).Constants();
        for (std::size_t i = 0; i < constants.Count(); ++i) {
            lists[list].push_back(constants[i]);
        }
    }
    return lists;
}

void StoreUserConstants(CCalcEng& model, const UserConstantLists& lists) {
    for (std::size_t list = 0; list < lists.size(); ++list) {
        CFuncDefArray& constants = model.Category(CategoryOf(list)).Constants();
        constants.Clear();
        for (const CFuncDef& entry : lists[list]) {
            constants.Add(entry);
        }
    }
}
