/*
 * Checks EntryList's cursor, that is, which moves succeed and when removal unsets it, and that
 * entries keep their address while others are appended. Also checks the defaults of a new
 * GoalEntry and AttributeEntry and the way GoalEntry replaces a weight or rating outside its
 * range.
 */
#include "AttributeEntry.h"
#include "EntryList.h"
#include "GoalEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A list of three goals titled a, b and c.
EntryList<GoalEntry> ThreeEntries()
{
    EntryList<GoalEntry> list;
    for (const char* title : {"a", "b", "c"})
        list.appendNew().title = title;
    return list;
}

// Shows "(none)" when the cursor is unset, so a null current() can be compared as text.
std::string CurrentTitle(const EntryList<GoalEntry>& list)
{
    return list.current() ? list.current()->title : "(none)";
}

} // namespace

TEST(EntryList, EmptyListHasNoEntryToMoveTo)
{
    // On an empty list every move returns false and both removals do nothing.
    EntryList<GoalEntry> list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.first());
    EXPECT_FALSE(list.last());
    EXPECT_FALSE(list.next());
    EXPECT_FALSE(list.previous());
    EXPECT_FALSE(list.at(0));
    EXPECT_EQ(list.current(), nullptr);
    list.removeLast();
    list.removeAt(0);
    EXPECT_EQ(list.count(), 0);
}

TEST(EntryList, CursorMovesAsTheOperationsSay)
{
    EntryList<GoalEntry> list = ThreeEntries();
    EXPECT_EQ(CurrentTitle(list), "c") << "appendNew leaves the cursor on the new entry";

    struct Step {
        const char* operation;
        bool result;
        const char* current;
    };
    // A move that would leave the list returns false and keeps the cursor where it was; at() fails
    // the same way for 3 and -1 on three entries.
    const Step steps[] = {
        {"first", true, "a"},    {"previous", false, "a"}, {"next", true, "b"},  {"next", true, "c"},
        {"next", false, "c"},    {"previous", true, "b"},  {"last", true, "c"},  {"at 1", true, "b"},
        {"at 3", false, "b"},    {"at -1", false, "b"},    {"at 0", true, "a"},
    };
    for (const Step& step : steps) {
        const std::string op = step.operation;
        bool result = false;
        if (op == "first")
            result = list.first();
        else if (op == "last")
            result = list.last();
        else if (op == "next")
            result = list.next();
        else if (op == "previous")
            result = list.previous();
        else
            result = list.at(std::stoi(op.substr(3)));
        EXPECT_EQ(result, step.result) << op;
        EXPECT_EQ(CurrentTitle(list), step.current) << op;
    }
}

TEST(EntryList, RemovalUnsetsTheCursor)
{
    EntryList<GoalEntry> list = ThreeEntries();
    // Any removal unsets the cursor, even when the removed entry is not the current one.
    list.at(1);
    list.removeAt(1);
    EXPECT_EQ(list.current(), nullptr);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list[0].title, "a");
    EXPECT_EQ(list[1].title, "c");
    EXPECT_FALSE(list.next()) << "an unset cursor does not move";

    list.first();
    list.removeLast();
    EXPECT_EQ(list.current(), nullptr);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list[0].title, "a");

    list.first();
    list.removeAt(5); // outside: nothing goes, the cursor is unset all the same
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.current(), nullptr);
}

TEST(EntryList, EntriesKeepTheirPlaceWhileOthersAreAdded)
{
    EntryList<GoalEntry> list;
    // The address of the first entry must stay valid after 100 more appends.
    GoalEntry* first = &list.appendNew();
    for (int i = 0; i < 100; ++i)
        list.appendNew();
    list.first();
    EXPECT_EQ(list.current(), first);
}

TEST(GoalEntry, NewEntryHasTheDefaults)
{
    EntryList<GoalEntry> list;
    const GoalEntry& entry = list.appendNew();
    // Each new entry gets its own GUID string in braces, 38 characters, as the next check for a
    // second entry shows.
    EXPECT_EQ(entry.id.size(), 38u);
    EXPECT_EQ(entry.id.front(), '{');
    EXPECT_EQ(entry.id.back(), '}');
    EXPECT_NE(entry.id, list.appendNew().id);
    EXPECT_EQ(entry.title, "");
    EXPECT_EQ(entry.description, "");
    EXPECT_EQ(entry.successDescription, "");
    EXPECT_EQ(entry.results, "");
    // A new goal starts with weight 20 and rating 3.
    EXPECT_EQ(entry.weight(), 20);
    EXPECT_EQ(entry.rating(), 3);
    EXPECT_FALSE(entry.nextPeriod);
    EXPECT_TRUE(entry.isNew);

    // An AttributeEntry constructed on its own also gets a GUID id and starts as new, with its
    // flag false.
    const AttributeEntry attribute;
    EXPECT_EQ(attribute.id.size(), 38u);
    EXPECT_FALSE(attribute.isWeakness);
    EXPECT_TRUE(attribute.isNew);
}

TEST(GoalEntry, WeightAndRatingOutsideTheirRangeAreReplaced)
{
    // A weight outside 0 to 100 becomes 0, for example 150 and -1; 0 and 100 themselves are kept.
    const std::pair<int, int> weights[] = {{150, 0}, {-5, 0}, {101, 0}, {-1, 0}, {0, 0}, {100, 100}, {35, 35}};
    for (auto [given, kept] : weights) {
        GoalEntry entry;
        entry.setWeight(given);
        EXPECT_EQ(entry.weight(), kept) << given;
    }
    // A rating outside 1 to 5 becomes 3, for example 0 and 6; 1 and 5 are kept.
    const std::pair<int, int> ratings[] = {{0, 3}, {7, 3}, {-1, 3}, {6, 3}, {1, 1}, {5, 5}, {2, 2}};
    for (auto [given, kept] : ratings) {
        GoalEntry entry;
        entry.setRating(given);
        EXPECT_EQ(entry.rating(), kept) << given;
    }
}
