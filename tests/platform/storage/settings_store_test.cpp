// Typed reads and writes, checked on the open store and again after reopening the file.

#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace lt {
namespace {

// One step of a case. The kind picks the store call; number matters to Int alone and text to
// String alone, and the helpers below fill the unused fields with 0 or empty text.
struct Write {
    enum Kind { Int, String, Delete, DeleteAll } kind;
    std::string key;
    int number;
    std::string text;
};

Write SetI(std::string key, int value) { return {Write::Int, std::move(key), value, {}}; }
Write SetS(std::string key, std::string value) { return {Write::String, std::move(key), 0, std::move(value)}; }
Write Del(std::string key) { return {Write::Delete, std::move(key), 0, {}}; }
Write DelAll() { return {Write::DeleteAll, {}, 0, {}}; }

// A script of writes and the three answers expected for one key afterwards. Every case asks for
// both types, so a value that leaks from one type into the other shows up.
struct TypedCase {
    const char* name;
    std::vector<Write> writes;
    std::string key;  // read back after the writes
    // Tells a stored value from a missing one where the reads alone could not: after SetS("a",
    // "x"), GetInt gives its default although the key exists.
    bool has;
    // No case stores -7 or the text "default", so reading either back means that the store had no
    // value of that type.
    int asInt;             // GetInt(key, -7)
    std::string asString;  // GetString(key, "default")
};

// In StringOverIntReplacesIt the key gets 1, then "x": GetInt must fall back to -7 and GetString
// give "x", so the old number may not linger under the new type.
const TypedCase kTypedCases[] = {
    {"MissingKeyGivesDefaults", {}, "a", false, -7, "default"},
    {"IntReadsAsIntOnly", {SetI("a", 42)}, "a", true, 42, "default"},
    {"ZeroIsStoredNotDefault", {SetI("a", 0)}, "a", true, 0, "default"},
    {"IntExtremes", {SetI("a", INT_MIN), SetI("b", INT_MAX)}, "a", true, INT_MIN, "default"},
    {"StringReadsAsStringOnly", {SetS("a", "hello")}, "a", true, -7, "hello"},
    {"NumericStringStaysString", {SetS("a", "12")}, "a", true, -7, "12"},
    {"EmptyStringIsStored", {SetS("a", "")}, "a", true, -7, ""},
    {"StringOverIntReplacesIt", {SetI("a", 1), SetS("a", "x")}, "a", true, -7, "x"},
    {"IntOverStringReplacesIt", {SetS("a", "x"), SetI("a", 5)}, "a", true, 5, "default"},
    {"KeysAreCaseSensitive", {SetI("A", 1)}, "a", false, -7, "default"},
    {"EmptyKeyIsAKey", {SetI("", 3), SetI("b", 4)}, "", true, 3, "default"},
    {"DeleteRemovesKey", {SetI("a", 1), Del("a")}, "a", false, -7, "default"},
    {"DeleteLeavesOtherKeys", {SetI("a", 1), SetI("b", 2), Del("b")}, "a", true, 1, "default"},
    {"DeleteMissingKeySucceeds", {Del("a"), SetS("b", "y")}, "b", true, -7, "y"},
    {"DeleteAllRemovesEverything", {SetI("a", 1), SetS("b", "x"), DelAll()}, "b", false, -7, "default"},
    {"SetAfterDeleteAll", {SetI("a", 1), DelAll(), SetI("a", 2)}, "a", true, 2, "default"},
};

// Lets gtest name the case in its messages instead of dumping the struct's bytes.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedStore : public testing::TestWithParam<TypedCase> {};

// Runs twice per case with the same expectations; the trace tells which of the two passes failed.
void ExpectRead(const SettingsStore& store, const TypedCase& c, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(store.HasKey(c.key), c.has);
    EXPECT_EQ(store.GetInt(c.key, -7), c.asInt);
    EXPECT_EQ(store.GetString(c.key, "default"), c.asString);
}

TEST_P(TypedStore, ReadsBackBeforeAndAfterReopen) {
    const TypedCase& c = GetParam();
    test::TempDir dir;
    test::LogCapture log;
    {
        // The inner block closes this store before the file is opened again, so the second pass
        // reads what reached the file.
        auto store = SettingsStore::Open(dir / "settings.db");
        for (const Write& w : c.writes) {
            switch (w.kind) {
                case Write::Int: ASSERT_TRUE(store->SetInt(w.key, w.number)); break;
                case Write::String: ASSERT_TRUE(store->SetString(w.key, w.text)); break;
                case Write::Delete: ASSERT_TRUE(store->DeleteKey(w.key)); break;
                case Write::DeleteAll: ASSERT_TRUE(store->DeleteAll()); break;
            }
        }
        ExpectRead(*store, c, "open store");
    }
    auto reopened = SettingsStore::Open(dir / "settings.db");
    ExpectRead(*reopened, c, "after reopen");
    // A store that had fallen back to memory would still pass the cases that expect defaults, such
    // as MissingKeyGivesDefaults.
    EXPECT_FALSE(reopened->InMemory());
    EXPECT_TRUE(log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedStore, testing::ValuesIn(kTypedCases),
                         [](const testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

TEST(SettingsStore, KeysAndValuesAreDataNotSql) {
    test::TempDir dir;
    // Pasted into a statement, this text would close the literal and drop the table. It serves as
    // both key and value.
    const std::string hostile = "a'); DROP TABLE settings;--";
    // Pasted into a comparison with the key, this would read key = 'x' OR '1'='1' and match every
    // row. The delete below would then take "other" with it, which the read after reopening rules
    // out.
    const std::string quoted = "x' OR '1'='1";
    {
        auto store = SettingsStore::Open(dir / "settings.db");
        ASSERT_TRUE(store->SetInt("other", 1));
        ASSERT_TRUE(store->SetString(hostile, hostile));
        ASSERT_TRUE(store->SetInt(quoted, 2));
        EXPECT_FALSE(store->HasKey("x"));
        ASSERT_TRUE(store->DeleteKey(quoted));
    }
    test::LogCapture log;
    auto store = SettingsStore::Open(dir / "settings.db");
    EXPECT_EQ(store->GetString(hostile), hostile);
    EXPECT_EQ(store->GetInt("other"), 1);
    EXPECT_FALSE(store->HasKey(quoted));
    EXPECT_TRUE(log.Errors().empty());  // the file is still a settings store
}

TEST(SettingsStore, NullViewsAreEmptyText) {
    test::TempDir dir;
    auto store = SettingsStore::Open(dir / "settings.db");
    // A default string_view has a null data pointer. SQLite binds a null text pointer as NULL, so
    // HasKey and the empty result check that empty text was stored instead.
    ASSERT_TRUE(store->SetString(std::string_view{}, std::string_view{}));
    EXPECT_TRUE(store->HasKey(""));
    EXPECT_EQ(store->GetString("", "default"), "");
}

TEST(SettingsStore, VeryLongValueSurvivesReopen) {
    test::TempDir dir;
    std::string value;
    // Multiples of 7919 ("0,7919,15838,") keep the text from repeating, so a lost or misplaced
    // block changes the comparison. The loop stops at 8 MiB or just above.
    for (long i = 0; value.size() < 8 * 1024 * 1024; ++i) value += std::to_string(i * 7919) + ',';
    // Built by length, since a literal would end at the nul. Code that measured the value up to
    // its first nul would lose the tail.
    value += std::string(1, '\0') + "after a nul";
    {
        auto store = SettingsStore::Open(dir / "settings.db");
        ASSERT_TRUE(store->SetString("long", value));
    }
    auto store = SettingsStore::Open(dir / "settings.db");
    EXPECT_EQ(store->GetString("long"), value);
}

}  // namespace
}  // namespace lt
