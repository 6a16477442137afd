#include "engine/options_setting.h"

#include "engine/documents_folder.h"
#include "platform/oledate/oledate.h"

COptionsSetting::COptionsSetting()
    : firstWorkYear(LocalNowFields().year), workCalendar(firstWorkYear),
      startFile(DocumentsFolder() + u"/VantorState.qza") {}

void COptionsSetting::LoadDefaultRateSchedules() {
    LoadDefaultBrackets(rateSchedules);
}
