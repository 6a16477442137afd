#include "platform/vbscript/globals.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

Text NameOf(size_t i) {
    Text name = u"name";
    for (; i > 0; i /= 10) {
        name += static_cast<char16_t>(u'0' + i % 10);
    }
    return name;
}

// Enough names that the index, the entries and the kept texts all grow several times, and one
// longer than any block of names.
TEST(VbsGlobalTable, EntriesAndNamesStayInPlaceAsTheTableGrows) {
    VbsGlobalTable table;
    std::vector<const VbsGlobal*> places;
    for (size_t i = 0; i < 5000; ++i) {
        ASSERT_EQ(table.Intern(NameOf(i)), i);
        places.push_back(&table[static_cast<uint32_t>(i)]);
    }
    const Text longName(10000, u'x');
    const uint32_t longIndex = table.Intern(longName);
    EXPECT_EQ(table.Size(), 5001u);
    for (size_t i = 0; i < 5000; ++i) {
        const Text name = NameOf(i);
        EXPECT_EQ(table.Intern(name), i);
        EXPECT_EQ(table.Find(name), i);
        EXPECT_EQ(&table[static_cast<uint32_t>(i)], places[i]);
        EXPECT_EQ(places[i]->name, name);
        EXPECT_EQ(places[i]->name.data()[name.size()], u'\0');
    }
    EXPECT_EQ(table[longIndex].name, longName);
    EXPECT_EQ(table.Find(u"missing"), std::nullopt);
    EXPECT_EQ(table.Find(u""), std::nullopt);
}

TEST(VbsGlobalTable, ReservedRoomChangesNothingSeenAndClearForgetsAll) {
    VbsGlobalTable table;
    EXPECT_EQ(table.Find(u"a"), std::nullopt);
    const uint32_t a = table.Intern(u"a");
    table[a].kind = VbsBindKind::Variable;
    table.Reserve(1000);
    EXPECT_EQ(table.Find(u"a"), a);
    EXPECT_EQ(table[a].kind, VbsBindKind::Variable);
    EXPECT_EQ(table.Intern(u""), 1u);
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find(u"a"), std::nullopt);
    EXPECT_EQ(table.Intern(u"b"), 0u);
    EXPECT_EQ(table[0].kind, VbsBindKind::Unresolved);
}

} // namespace
