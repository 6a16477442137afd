#include "platform/oledate/oledate.h"

#include <algorithm>
#include <ctime>

SystemTime LocalNowFields() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    SystemTime time;
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = std::min(local.tm_sec, 59); // a leap second stays in its minute
    time.milliseconds = static_cast<int>(now.tv_nsec / 1000000);
    return time;
}

double LocalNowAsDate() {
    double date = 0.0;
    SystemTimeToVariantTime(LocalNowFields(), date);
    return date;
}
