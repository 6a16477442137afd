#pragma once
// Numbers as the conversions of the original engine read them with the US English regional
// settings, beyond the plain form the automation layer reads ("12.5", "-1E3", "&HFF"): a sign
// before or after the number ("5-"), parentheses for a negative number ("(5)"), the currency
// sign "$" before or after it ("$2.50", "-$2.50"), and thousands separators anywhere in the
// whole part ("1,000", "1,2" is 12), blanks around any of these. The plain form is read too.

#include "platform/text/text.h"

#include <optional>

// The number the text spells in one of those forms; nothing when it spells none.
std::optional<double> VbsReadLocaleNumber(TextView text);
