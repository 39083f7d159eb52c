/*
 * Runs the settings store against real files in a temporary folder and checks what survives a
 * reopen, a dying process, a damaged file, a lock or an unusable path. The usual path is to open a
 * store, change values, let flush or the destructor write them, then open again and compare. A
 * second, raw SQLite connection plants odd rows, holds locks or reads what has reached the file.
 * Stores report trouble to a log that the tests search, and work that must end or cripple a
 * process runs in a forked child.
 */
#include "engine/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = char(random());
    return bytes;
}

std::vector<std::string> keysOf(const SettingsStore& store) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.entries()) keys.push_back(key);
    return keys;
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings_store_XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so folder_ can take the name only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        log_.setEcho(false);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // In a folder that does not exist yet, so opening has to create it.
    fs::path file() const { return folder_ / "data" / "settings.db"; }

    // The store goes on writing to log_ until it is destroyed, so log_ has to outlive it.
    std::unique_ptr<SettingsStore> open(const fs::path& at) {
        return std::make_unique<SettingsStore>(at, log_);
    }
    std::unique_ptr<SettingsStore> open() { return open(file()); }

    void clearLog() {
        log_ = Log();
        log_.setEcho(false);
    }

    // Passes over Info entries, so a plain notice with the same words does not count.
    bool warned(std::string_view part) const {
        return std::any_of(log_.entries().begin(), log_.entries().end(), [&](const LogEntry& e) {
            return e.level != LogLevel::Info && e.text.find(part) != std::string::npos;
        });
    }

    fs::path folder_;
    Log log_;
};

TEST_F(SettingsStoreTest, ValuesOfEveryTypeSurviveReopen) {
    using Value = std::variant<int, float, std::string>;
    struct Case {
        std::string key;
        Value value;
        std::string text;
    };
    // The edges are both ends of int, an empty key and value, quotes and SQL inside a key, a long
    // key and value, and a NUL inside both. The lengths 7 and 3 are given because a string built
    // from the bare literal would stop at the NUL. The text is what entries() must show, so 0.1f
    // has to appear as 0.1 without further digits.
    const std::vector<Case> cases = {
        {"Game1_Score", 42, "42"},
        {"lowest", INT_MIN, "-2147483648"},
        {"highest", INT_MAX, "2147483647"},
        {"volume", 0.1f, "0.1"},
        {"negative", -1234.5f, "-1234.5"},
        {"name", std::string("Você ¡BIEN HECHO! Júpiter"), "Você ¡BIEN HECHO! Júpiter"},
        {"blank", std::string(), ""},
        {"", 7, "7"},
        {"it's \"quoted\"'; DROP TABLE settings; --", std::string("O'Brien \"x\""),
         "O'Brien \"x\""},
        {"100%_done", 1, "1"},
        {std::string(10000, 'k'), std::string(5000, 'v'), std::string(5000, 'v')},
        {std::string("nul\0key", 7), std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    {
        auto store = open();
        // The second write changes the type under the same key. One entry with the text must
        // remain, and getInt then answers with its fallback.
        store->setInt("retyped", 5);
        store->setString("retyped", "now text");
        for (const Case& c : cases) {
            if (const int* i = std::get_if<int>(&c.value)) {
                store->setInt(c.key, *i);
            } else if (const float* f = std::get_if<float>(&c.value)) {
                store->setFloat(c.key, *f);
            } else {
                store->setString(c.key, std::get<std::string>(c.value));
            }
        }
        store->save();
    }
    // The first store has been destroyed by now, so these values come from the file and not from
    // its memory.
    auto store = open();
    std::vector<std::pair<std::string, std::string>> expected = {{"retyped", "now text"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.substr(0, 40));
        if (const int* i = std::get_if<int>(&c.value)) {
            // The fallback -1 equals none of the stored numbers, so a lost value cannot pass.
            EXPECT_EQ(store->getInt(c.key, -1), *i);
        } else if (const float* f = std::get_if<float>(&c.value)) {
            EXPECT_EQ(store->getFloat(c.key, -1), *f);
        } else {
            EXPECT_EQ(store->getString(c.key, "fallback"), std::get<std::string>(c.value));
        }
        expected.emplace_back(c.key, c.text);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(store->entries(), expected);
    EXPECT_EQ(store->getInt("retyped", -1), -1);
}

TEST_F(SettingsStoreTest, AbsentOrOtherTypedKeysYieldTheFallback) {
    auto store = open();
    store->setInt("int", 3);
    store->setFloat("float", 0.5f);
    store->setString("string", "text");

    for (const char* key : {"absent", "string"}) EXPECT_EQ(store->getInt(key, 9), 9);
    for (const char* key : {"absent", "int", "string"}) EXPECT_EQ(store->getFloat(key, 2.5f), 2.5f);
    for (const char* key : {"absent", "int", "float"})
        EXPECT_EQ(store->getString(key, "fallback"), "fallback");
    EXPECT_EQ(store->getInt("absent"), 0);
    EXPECT_EQ(store->getString("absent"), "");
    EXPECT_TRUE(store->hasKey("float"));
    EXPECT_FALSE(store->hasKey("absent"));
}

// Rows are planted as text and reals, then read through getInt. Fractions are cut towards zero, so
// 2.5 gives 2 and -2.5 gives -2. Words, a leading space and values beyond int are refused:
// 2147483648 is one more than INT_MAX, and SQLite reads 9e999 as infinity. A refused row must log
// a warning, lose its key and be gone when the file is opened again.
TEST_F(SettingsStoreTest, NumbersStoredAsOtherTypesReadAsIntegersAndOtherValuesAreDropped) {
    struct Case {
        const char* key;
        const char* stored;  // as SQL
        std::optional<int> read;
    };
    const Case cases[] = {
        {"text", "'2'", 2},
        {"negativeText", "'-17'", -17},
        {"textWithFraction", "'2.5'", 2},
        {"real", "2.5", 2},
        {"negativeReal", "-2.5", -2},
        {"wholeReal", "40.0", 40},
        {"word", "'two'", std::nullopt},
        {"paddedText", "' 2'", std::nullopt},
        {"textTooBig", "'2147483648'", std::nullopt},
        {"realTooBig", "3e9", std::nullopt},
        {"infinity", "9e999", std::nullopt},
    };
    // Opening once creates the file and its table; closing at once leaves no connection in the way
    // of the raw inserts.
    open().reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    for (const Case& c : cases) {
        std::string insert =
            std::string("INSERT INTO settings VALUES ('") + c.key + "', " + c.stored + ")";
        ASSERT_EQ(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(db);

    std::vector<std::string> kept;
    {
        auto store = open();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(store->getInt(c.key, -1), c.read.value_or(-1));
            EXPECT_EQ(store->hasKey(c.key), c.read.has_value());
            // The quotes around the key are part of the search, so a warning about "textTooBig" is
            // not taken for one about "text".
            EXPECT_EQ(
                warned("settings: dropping unreadable value of \"" + std::string(c.key) + "\""),
                !c.read);
            if (c.read) kept.push_back(c.key);
        }
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(keysOf(*open()), kept);
}

// 4294967296 is 2^32, whose low 32 bits are 0, so reading -1 proves that it is refused and not cut
// down to 0. 1e300 is far beyond the largest float, about 3.4e38. The second open must find just
// the good key and have nothing left to warn about.
TEST_F(SettingsStoreTest, UnreadableStoredValuesFallBackAndAreDropped) {
    open().reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO settings VALUES ('tooBig', 4294967296), ('blob', x'00'),"
                           "('null', NULL), ('tooBigFloat', 1e300), ('good', 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    {
        auto store = open();
        EXPECT_EQ(store->getInt("tooBig", -1), -1);
        EXPECT_EQ(store->getFloat("tooBigFloat", -1), -1);
        EXPECT_EQ(keysOf(*store), std::vector<std::string>{"good"});
        EXPECT_TRUE(warned("tooBig"));
    }
    clearLog();
    auto store = open();
    EXPECT_EQ(keysOf(*store), std::vector<std::string>{"good"});
    EXPECT_FALSE(warned("unreadable"));
}

// In an SQL LIKE pattern _ stands for any one character and % for any run of them. Unescaped,
// "Game9_" would also take Game9XMathHScore and "50%" would take 50Xoff, so both of these must
// stay.
TEST_F(SettingsStoreTest, DeletesMatchKeysAndPrefixesLiterally) {
    // In byte order, as entries() gives them: 5 before G, X (0x58) before _ (0x5F), small letters
    // last.
    const std::vector<std::string> kept = {"5",         "50Xoff", "Game9", "Game9XMathHScore",
                                           "Game9_New", "again"};
    {
        auto store = open();
        for (const char* key : {"Game9_MathHScore", "Game9_Other", "Game9XMathHScore", "Game9",
                                "50%off", "50%", "50Xoff", "5", "keep", "again"})
            store->setInt(key, 1);
    }
    {
        auto store = open();
        store->deleteKeysWithPrefix("Game9_");
        store->deleteKeysWithPrefix("50%");
        store->deleteKey("keep");
        store->deleteKey("absent");
        store->deleteKey("again");
        // Changes count in the order they are made: a key written after its own deletion, or after
        // that of its prefix, has to stay.
        store->setInt("again", 2);
        store->setInt("Game9_New", 3);
        EXPECT_EQ(keysOf(*store), kept);
        store->save();
    }
    auto store = open();
    EXPECT_EQ(keysOf(*store), kept);
    EXPECT_EQ(store->getInt("again"), 2);
}

TEST_F(SettingsStoreTest, ClosingTheStoreSavesWhatWasNotSavedYet) {
    // The temporary store is destroyed at the end of the statement, and its destructor does the
    // saving.
    open()->setString("language", "es");
    EXPECT_EQ(open()->getString("language"), "es");
}

TEST_F(SettingsStoreTest, SavedValuesSurviveTheProcessDying) {
    struct Case {
        const char* name;
        void (*die)();
    };
    const Case cases[] = {
        {"exit", [] { _exit(0); }},
        {"abort", [] { std::abort(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path at = folder_ / c.name / "settings.db";
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            rlimit noCore = {0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            Log quiet;
            quiet.setEcho(false);
            auto* store = new SettingsStore(at, quiet);  // never destroyed: the process dies
            store->setInt("stars", 3);
            store->setString("player", "Ana");
            // The data must be in the file after this line, because _exit and abort run no
            // destructor that could save it later.
            store->flush();
            // Has to end the process: a child that came back would go on with the parent's half of
            // the loop.
            c.die();
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // WTERMSIG has a meaning only for a child ended by a signal, so a normal exit is asked for
        // first. Any signal but SIGABRT fails.
        EXPECT_TRUE(WIFEXITED(status) || WTERMSIG(status) == SIGABRT);
        auto store = open(at);
        EXPECT_EQ(store->getInt("stars"), 3);
        EXPECT_EQ(store->getString("player"), "Ana");
    }
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    // Stores 300 values of 100 characters, over 30000 bytes, to get a file well beyond two pages,
    // then replaces what follows the first page with noise. The path has to be free beforehand,
    // which is why each case ends by removing the file.
    auto garbledPages = [&] {
        {
            auto store = open();
            for (int i = 0; i < 300; ++i)
                store->setString("key" + std::to_string(i), std::string(100, 'x'));
        }
        std::string bytes = readBytes(file());
        const std::size_t firstPage = 4096;  // keep the header so only the content is wrong
        EXPECT_GT(bytes.size(), 2 * firstPage);
        return bytes.substr(0, firstPage) + randomBytes(bytes.size() - firstPage, 2);
    };
    struct Case {
        const char* name;
        std::function<std::string()> damagedBytes;
    };
    const Case cases[] = {
        {"random bytes", [] { return randomBytes(4096, 1); }},
        {"garbled pages", garbledPages},
    };
    int moved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(file().parent_path());
        std::string damaged = c.damagedBytes();
        writeBytes(file(), damaged);
        // Cleared after the damaged bytes are built, as garbledPages opens a store as well.
        clearLog();
        {
            auto store = open();
            EXPECT_TRUE(store->entries().empty());
            EXPECT_TRUE(warned("damaged"));
            store->setInt("fresh", 1);
        }
        // Earlier copies are kept, not overwritten.
        ++moved;
        // After the second case both .damaged-1 and .damaged-2 must exist, and the highest number
        // holds the newest copy byte for byte.
        for (int n = 1; n <= moved; ++n)
            EXPECT_TRUE(fs::exists(file().string() + ".damaged-" + std::to_string(n)));
        EXPECT_EQ(readBytes(file().string() + ".damaged-" + std::to_string(moved)), damaged);
        EXPECT_EQ(open()->getInt("fresh"), 1);
        fs::remove(file());
    }
}

// Each block makes a healthy file unusable inside a child process, so that giving up root or
// holding a lock ends with the child. The store must log the reason, work from memory and leave
// the file as it was, not move it aside as damaged. Exit status 2 means the block could not be set
// up, 1 that a check failed.
TEST_F(SettingsStoreTest, AGoodFileThatCannotBeOpenedOrReadIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void()> block;  // run in the process that then opens the store
        const char* reason;
    };
    const Case cases[] = {
        {"no permission",
         [&] {
             chmod(file().c_str(), 0);
             // The superuser is not stopped by a file's mode.
             if (getuid() == 0 && setuid(65534) != 0) _exit(2);
         },
         "Permission denied"},
        {"locked by another connection",
         [&] {
             sqlite3* other = nullptr;  // holds the lock until the process ends
             sqlite3_open(file().c_str(), &other);
             if (sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
                 _exit(2);
         },
         "database is locked"},
        {"journal cannot be read", [&] { fs::create_directory(file().string() + "-journal"); },
         "disk I/O error"},
    };
    {
        // Closed before the first fork, because an SQLite connection must not be carried into a
        // child process.
        auto store = open();
        store->setInt("stars", 3);
    }
    // Anyone may enter the folders and rename in them, so only the file's own state counts.
    fs::permissions(folder_, fs::perms::all);
    fs::permissions(file().parent_path(), fs::perms::all);
    const std::string good = readBytes(file());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            c.block();
            // The child has its own copy of log_, and a test failure recorded there would not
            // reach the parent. The checks are therefore joined into ok and returned as the exit
            // status.
            clearLog();
            bool ok;
            {
                // The inner scope destroys the store before _exit, which would skip its
                // destructor, so closing with an unsaved change is covered too.
                auto store = open();
                ok = store->entries().empty() && warned(c.reason) && warned("memory only");
                store->setInt("stars", 1);
                ok = ok && store->getInt("stars") == 1;
            }
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        fs::remove(file().string() + "-journal");
        // The mode was changed on disk and outlives the child, so it is put back before the file
        // is read.
        fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(readBytes(file()) == good);
        EXPECT_FALSE(fs::exists(file().string() + ".damaged-1"));
    }
    EXPECT_EQ(open()->getInt("stars"), 3);
}

// The file starts with stars 1 and old 1. Setting stars to 2 and deleting old both meet the block,
// and must be kept until a flush after it is lifted writes them. The reader blocks the commit
// because an open read transaction holds its shared lock until COMMIT; the trigger refuses every
// delete from the table.
TEST_F(SettingsStoreTest, AFailedSaveLogsSQLiteReasonAndIsWrittenAtTheNextChance) {
    struct Case {
        const char* name;
        const char* block;  // run on another connection
        const char* unblock;
        const char* reason;
    };
    const Case cases[] = {
        // The commit finds the file being read.
        {"reader", "BEGIN; SELECT count(*) FROM settings", "COMMIT", "database is locked"},
        // A refused change, as a full disk would refuse it, with a message of its own.
        {"refused",
         "CREATE TRIGGER refuse BEFORE DELETE ON settings BEGIN SELECT RAISE(ABORT, 'no room "
         "left'); END",
         "DROP TRIGGER refuse", "no room left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        auto store = open();
        store->setInt("stars", 1);
        store->setInt("old", 1);
        store->flush();
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, c.block, nullptr, nullptr, nullptr), SQLITE_OK);

        store->setInt("stars", 2);
        store->deleteKey("old");
        store->flush();
        EXPECT_TRUE(
            warned(std::string("settings: cannot save to ") + file().string() + ": " + c.reason));

        ASSERT_EQ(sqlite3_exec(other, c.unblock, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        store->flush();
        // Reopened so that the answers come from the file and not from the store's memory.
        store.reset();
        store = open();
        EXPECT_EQ(store->getInt("stars"), 2);
        EXPECT_FALSE(store->hasKey("old"));
        store.reset();
        fs::remove(file());
    }
}

TEST_F(SettingsStoreTest, ALockedFileDelaysChangesAndOnesLostAtTheEndAreLoggedAsErrors) {
    auto store = open();
    store->setInt("stars", 1);
    store->flush();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // Asks through the other connection, so it gives what is committed and not what the store
    // holds in memory; -1 means that no row was found.
    auto storedStars = [&] {
        int stars = -1;
        sqlite3_exec(
            other, "SELECT value FROM settings WHERE key = 'stars'",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = std::atoi(values[0]);
                return 0;
            },
            &stars, nullptr);
        return stars;
    };
    // Another process in the middle of a save.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock but still lets others read, so it is the writing that
    // fails here.
    store->setInt("stars", 2);
    store->flush();
    EXPECT_TRUE(warned("settings: cannot save to " + file().string() + ": database is locked"));
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(storedStars(), 1);
    store->flush();  // the next chance: nothing new, the kept change is written
    EXPECT_EQ(storedStars(), 2);

    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->setInt("stars", 3);
    // The destructor is the last chance to write. The lock is still held, so the one waiting
    // change is lost and must be reported as an error; the file stays at 2.
    store.reset();
    EXPECT_TRUE(std::any_of(log_.entries().begin(), log_.entries().end(), [&](const LogEntry& e) {
        return e.level == LogLevel::Error && e.text == "settings: 1 change could not be saved to " +
                                                           file().string() + ": database is locked";
    }));
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(storedStars(), 2);
    sqlite3_close(other);
}

// In the first path a plain file stands where the folder should be; in the second a folder has the
// database's own name. Both must still give a store that works from memory, and the folder must be
// there afterwards.
TEST_F(SettingsStoreTest, UnusableLocationKeepsValuesInMemory) {
    writeBytes(folder_ / "plainFile", "not a folder");
    fs::create_directories(folder_ / "folder" / "settings.db");
    for (const fs::path& at :
         {folder_ / "plainFile" / "settings.db", folder_ / "folder" / "settings.db"}) {
        SCOPED_TRACE(at.string());
        clearLog();
        auto store = open(at);
        store->setInt("stars", 3);
        store->save();
        EXPECT_EQ(store->getInt("stars"), 3);
        EXPECT_TRUE(warned("memory only"));
    }
    EXPECT_TRUE(fs::is_directory(folder_ / "folder" / "settings.db"));
}

// An absolute XDG_DATA_HOME wins; an unset or relative one is passed over for .local/share under
// HOME.
TEST(SettingsStoreDefaultFileTest, FollowsXdgDataHomeElseHome) {
    struct Case {
        std::optional<std::string> dataHome;
        fs::path expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/xdg/data/tumbleroo/settings.db"},
        {std::nullopt, "/home/kid/.local/share/tumbleroo/settings.db"},
        {"relative/data", "/home/kid/.local/share/tumbleroo/settings.db"},
    };
    // Copies the text, since the pointer from getenv may not outlast a later setenv.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    const auto savedHome = saved("HOME");
    const auto savedDataHome = saved("XDG_DATA_HOME");
    setenv("HOME", "/home/kid", 1);
    for (const Case& c : cases) {
        restore("XDG_DATA_HOME", c.dataHome);
        // EXPECT lets a failing test still reach the lines that put back the environment, which
        // the whole process shares.
        EXPECT_EQ(SettingsStore::defaultFile(), c.expected);
    }
    restore("HOME", savedHome);
    restore("XDG_DATA_HOME", savedDataHome);
}

}  // namespace
}  // namespace engine
