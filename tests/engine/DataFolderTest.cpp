/*
 * Exercises the engine's file, preference, settings and log code against real files in a temporary
 * data folder. These services keep process-wide state behind static calls, so a test that arms a
 * write failure, sets an environment variable or replaces the settings has to undo that before the
 * next test runs. Results are checked both through the engine's own calls and by reading the disk
 * directly, so an error in the engine's reading cannot hide one in its writing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "TempDataFolder.h"

using namespace eng;
using namespace std::string_literals;
using svc_test::TempDataFolder;

namespace {
// Counts direct children only, without descending. Comparing the count with the files a test
// expects reveals leftover temporaries whatever their names.
size_t CountEntries(const std::string& dir) {
    size_t n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        (void)e;
        ++n;
    }
    return n;
}
// Reads past the engine, in binary mode so that no byte is translated. A file that cannot be
// opened gives an empty string, the same as an empty file.
std::string RawRead(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(DataFolderFiles, ResolvesGameNamesIntoTheDataFolder) {
    TempDataFolder tmp;
    EXPECT_EQ(Files::DataFolder(), tmp.path());
    // A leading slash before a bare name means the data folder, not the root of the file system.
    EXPECT_EQ(Files::Resolve("/vestrama.xml"), tmp / "vestrama.xml");
    EXPECT_EQ(Files::Resolve("prefs.ini"), tmp / "prefs.ini");
    // A path that already starts with the data folder must not be joined to it a second time.
    EXPECT_EQ(Files::Resolve(Files::DataFolder() + "/vestrama.xml"), tmp / "vestrama.xml");
    EXPECT_EQ(Files::Resolve("/etc/hostname"), "/etc/hostname");  // absolute stays absolute
}

TEST(DataFolderFiles, RefusesNamesLeavingTheDataFolder) {
    TempDataFolder tmp;
    // "a/../../x" enters one folder and climbs two, so it ends outside. "", "/" and ".." name no
    // file in the folder, and ".." is refused in an absolute path as well.
    for (const char* bad : {"/../x.xml", "../x.xml", "a/../../x", "..", "/..", "", "/", "/tmp/../x.xml"}) {
        LogCapture cap;
        EXPECT_EQ(Files::Resolve(bad), "") << bad;
        EXPECT_FALSE(Files::WriteTextAtomic(bad, "x")) << bad;
        // Filled beforehand so that a refused read which still cleared or changed the caller's
        // string would show.
        std::string out = "keep";
        EXPECT_FALSE(Files::ReadText(bad, out)) << bad;
        EXPECT_EQ(out, "keep");
        EXPECT_FALSE(Files::Exists(bad));
        EXPECT_FALSE(cap.errors().empty()) << bad;
    }
    // "../x.xml" would have landed beside the data folder, so the parent is checked on disk too.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(tmp.path()).parent_path() / "x.xml"));
}

TEST(DataFolderFiles, WholeFileTextRoundTrip) {
    TempDataFolder tmp;
    // The s suffix takes the length from the literal. Without it the string would end at the null
    // byte and the last two bytes would never be tested.
    const std::string text = "<tavilo 官方QQ群=\"1\">\n\n</tavilo>\r\n\x00\xff"s;
    EXPECT_FALSE(Files::Exists("/a.xml"));
    std::string out;
    EXPECT_FALSE(Files::ReadText("/a.xml", out));
    ASSERT_TRUE(Files::WriteTextAtomic("/a.xml", text));
    EXPECT_TRUE(Files::Exists("/a.xml"));
    ASSERT_TRUE(Files::ReadText("/a.xml", out));
    EXPECT_EQ(out, text);  // bytes as written: no BOM, no line-end change
    EXPECT_EQ(RawRead(tmp / "a.xml"), text);
    // The new text is shorter than the old one, so an overwrite that failed to cut the file would
    // leave a tail.
    ASSERT_TRUE(Files::WriteTextAtomic("/a.xml", "short"));
    ASSERT_TRUE(Files::ReadText("/a.xml", out));
    EXPECT_EQ(out, "short");
    // An empty file is a successful read, not a failure, and it must replace the "short" still
    // held in out.
    ASSERT_TRUE(Files::WriteTextAtomic("/empty.xml", ""));
    ASSERT_TRUE(Files::ReadText("/empty.xml", out));
    EXPECT_EQ(out, "");
    ASSERT_TRUE(Files::Copy("/a.xml", "/b.xml"));
    ASSERT_TRUE(Files::ReadText("/b.xml", out));
    EXPECT_EQ(out, "short");
    EXPECT_TRUE(Files::Remove("/a.xml"));
    EXPECT_FALSE(Files::Exists("/a.xml"));
    EXPECT_FALSE(Files::Remove("/a.xml"));
    EXPECT_FALSE(Files::Copy("/a.xml", "/c.xml"));
    EXPECT_EQ(CountEntries(tmp.path()), 2u);  // b.xml, empty.xml: no temporary files left
}

TEST(DataFolderFiles, FailedWriteKeepsTheOldFileByteForByte) {
    TempDataFolder tmp;
    const std::string old = "<tavilo>old game</tavilo>\n";
    ASSERT_TRUE(Files::WriteTextAtomic("/vestrama.xml", old));
    const std::string big(100000, 'n');
    // The text has 100000 bytes: 99999 stops one byte before the end, 100000 right at it, and
    // 1000000 lies beyond it. The write must report failure in every case, even when all the bytes
    // fit under the limit.
    for (long after : {0L, 10L, 99999L, 100000L, 1000000L}) {
        Files::SetWriteFailureAfter(after);
        LogCapture cap;
        EXPECT_FALSE(Files::WriteTextAtomic("/vestrama.xml", big)) << after;
        EXPECT_FALSE(cap.errors().empty());
        EXPECT_EQ(RawRead(tmp / "vestrama.xml"), old) << after;
        EXPECT_EQ(CountEntries(tmp.path()), 1u) << "temporary file removed";
    }
    // A failed first write leaves no file at all.
    EXPECT_FALSE(Files::WriteTextAtomic("/new.xml", "x"));
    EXPECT_FALSE(Files::Exists("/new.xml"));
    // The failure stays armed across calls, as the write of /new.xml shows. A negative value turns
    // it off, and without this line later writes would fail too.
    Files::SetWriteFailureAfter(-1);
    EXPECT_TRUE(Files::WriteTextAtomic("/vestrama.xml", big));
    EXPECT_EQ(RawRead(tmp / "vestrama.xml"), big);
}

TEST(DataFolderFiles, StaleTemporariesOfOneFileAreRemovedAndNothingElse) {
    TempDataFolder tmp;
    auto touch = [&](const std::string& n) { std::ofstream(tmp / n) << "x"; };
    // A temporary is the full file name, ".tmp." and exactly six letters or digits. In the list
    // below "abc" is too short, "aB3xY9z" too long and "aB-xY9" has a dash.
    for (const char* n : {"vestrama.xml.tmp.aB3xY9", "vestrama.xml.tmp.000000"}) touch(n);
    // Not ours: another file's, a different shape, the file itself.
    const char* kept[] = {"vestrama.xml", "prefs.ini.tmp.aB3xY9", "vestrama.xml.tmp.abc", "vestrama.xml.tmp.aB3xY9z",
                          "vestrama.xml.tmp.aB-xY9", "old.vestrama.xml.tmp.aB3xY9", "vestrama.xml.rejected-1"};
    for (const char* n : kept) touch(n);
    EXPECT_EQ(Files::RemoveStaleTemporaries("/vestrama.xml"), 2);
    for (const char* n : kept) EXPECT_TRUE(std::filesystem::exists(tmp / n)) << n;
    EXPECT_EQ(CountEntries(tmp.path()), std::size(kept));
    EXPECT_EQ(Files::RemoveStaleTemporaries("/vestrama.xml"), 0);
}

TEST(DataFolderFiles, WriteIntoMissingFolderFailsCleanly) {
    TempDataFolder tmp;
    LogCapture cap;
    // Writing does not create the missing parent folders.
    EXPECT_FALSE(Files::WriteTextAtomic(tmp / "no/such/dir/x.xml", "x"));
    EXPECT_FALSE(cap.errors().empty());
}

TEST(DataFolderPrefs, ValuesSurviveAReload) {
    TempDataFolder tmp;
    // Asking with a default must not store that default, which the HasKey check on the next line
    // proves.
    EXPECT_EQ(Prefs::GetInt("bgmset", 1), 1);
    EXPECT_FALSE(Prefs::HasKey("bgmset"));
    Prefs::SetInt("bgmset", 0);
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
    // spelled as one int literal.
    Prefs::SetInt("neg", -2147483647 - 1);
    // Tab, newline and backslash all have a meaning in the prefs file, where tabs part the fields
    // and each entry takes one line, so they must be escaped on saving and restored on loading.
    Prefs::SetString("name", "张三\tline\nnext\\end");
    Prefs::SetString("empty", "");
    // Nothing is saved explicitly: the setters must already have written the file for the values
    // to survive this.
    Prefs::Reload();
    EXPECT_TRUE(Prefs::HasKey("bgmset"));
    EXPECT_EQ(Prefs::GetInt("bgmset", 1), 0);
    EXPECT_EQ(Prefs::GetInt("neg"), -2147483647 - 1);
    EXPECT_EQ(Prefs::GetString("name"), "张三\tline\nnext\\end");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    // A stored empty string counts as a value, so the default "d" is not used.
    EXPECT_EQ(Prefs::GetString("empty", "d"), "");
    // A key holds one kind.
    EXPECT_EQ(Prefs::GetInt("name", 7), 7);
    // The stored 0 is not converted to the text "0"; a read of the wrong kind gives the caller's
    // default.
    EXPECT_EQ(Prefs::GetString("bgmset", "d"), "d");
    Prefs::DeleteKey("bgmset");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("bgmset", 1), 1);
}

TEST(DataFolderPrefs, FollowTheDataFolder) {
    TempDataFolder a;
    Prefs::SetInt("btnset", 0);
    {
        TempDataFolder b;
        EXPECT_EQ(Prefs::GetInt("btnset", 1), 1);
    }
    // No Prefs::Reload follows, so the preferences must notice the change of folder themselves and
    // read the first folder's file again.
    Files::SetDataFolder(a.path());
    EXPECT_EQ(Prefs::GetInt("btnset", 1), 0);
}

TEST(DataFolderPrefs, DamagedFileGivesDefaultsAndKeepsGoodLines) {
    TempDataFolder tmp;
    // A line is kind, key and value parted by tabs. The bad ones have no fields, a value that is
    // no number, an unknown escape, an unknown kind, or a number too large for 32 bits. The good
    // line sits among them, so loading must go on after a bad line.
    std::string garbage = "\x01\x02garbage\n"
                          "i\tbtnset\tnot-a-number\n"
                          "i\tgood\t5\n"
                          "s\tbad\\q\tx\n"
                          "x\tkind\t1\n"
                          "i\tbig\t99999999999\n"
                          "\xff\xfe\n";
    std::ofstream(tmp / "prefs.ini", std::ios::binary) << garbage;
    LogCapture cap;
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("btnset", 1), 1);
    EXPECT_EQ(Prefs::GetInt("good", 0), 5);
    EXPECT_EQ(Prefs::GetInt("big", 3), 3);
    // One error covers the whole load, however many lines were bad.
    EXPECT_EQ(cap.errors().size(), 1u);
    // Saving writes a clean file.
    Prefs::SetInt("btnset", 0);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("btnset", 1), 0);
    // Only btnset was set, so finding good again shows that a save writes every loaded key and not
    // just the changed one.
    EXPECT_EQ(Prefs::GetInt("good", 0), 5);
}

TEST(DataFolderPrefs, FailedSaveKeepsThePreviousFile) {
    TempDataFolder tmp;
    Prefs::SetInt("bgmset", 1);
    std::string before = RawRead(Prefs::FilePath());
    Files::SetWriteFailureAfter(0);
    LogCapture cap;
    // SetInt gives no result here, so the failed save can be seen only in the log and in the
    // unchanged file.
    Prefs::SetInt("bgmset", 0);
    Files::SetWriteFailureAfter(-1);
    EXPECT_EQ(RawRead(Prefs::FilePath()), before);
    EXPECT_TRUE(cap.Contains("prefs"));
}

namespace {
// Sets environment variables for one test. The destructor unsets them first and reloads the
// settings afterwards; the other way round, the values would stay in Settings for the next test.
// Declare it after the TempDataFolder, so that it is destroyed while the folder object still
// exists.
struct EnvGuard {
    std::vector<std::string> names;
    void Set(const std::string& n, const std::string& v) {
        names.push_back(n);
        ::setenv(n.c_str(), v.c_str(), 1);
    }
    ~EnvGuard() {
        for (auto& n : names) ::unsetenv(n.c_str());
        Settings::Reload();
    }
};
} // namespace

TEST(DataFolderSettings, DefaultsAreComplete) {
    Settings d = Settings::Defaults();
    EXPECT_EQ(d.dateServers.size(), 4u);
    // rfind with position 0 can match only at the start, so a result of 0 means the address begins
    // with https.
    for (auto& u : d.dateServers) EXPECT_EQ(u.rfind("https://", 0), 0u) << u;
    EXPECT_EQ(d.adUnitIds.size(), 2u);
    EXPECT_FALSE(d.qqGroup.empty());
    EXPECT_TRUE(d.dataFolder.empty());
}

TEST(DataFolderSettings, FileThenEnvironment) {
    TempDataFolder tmp;
    EnvGuard env;
    // The folder comes from the environment because settings.ini is looked for inside it, so it
    // must be known before the file is read.
    env.Set("LIFE_DATAFOLDER", tmp.path());
    // Covers a comment, a list with blanks around the comma, an indented key and an empty value,
    // all accepted. The last two lines, one without an equals sign and one with an unknown key,
    // are the two errors counted below.
    std::ofstream(tmp / "settings.ini") << "# local servers\n"
                                           "dateServers = http://127.0.0.1:1/ , http://127.0.0.1:2/\n"
                                           "  qqGroup=555\n"
                                           "fontFile =\n"
                                           "adUnitIds = u1,u2\n"
                                           "nonsense line\n"
                                           "unknownKey = 1\n";
    LogCapture cap;
    Settings::Reload();
    const Settings& s = Settings::Get();
    EXPECT_EQ(s.dateServers, (std::vector<std::string>{"http://127.0.0.1:1/", "http://127.0.0.1:2/"}));
    EXPECT_EQ(s.qqGroup, "555");
    EXPECT_EQ(s.fontFile, "");  // empty value keeps the default
    EXPECT_EQ(s.adUnitIds, (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(s.adAppId, Settings::Defaults().adAppId);
    EXPECT_EQ(s.dataFolder, tmp.path());
    EXPECT_EQ(cap.errors().size(), 2u);  // the two bad lines

    // The file still says 555, so 777 after the reload shows that the environment wins over the
    // file.
    env.Set("LIFE_QQGROUP", "777");
    env.Set("LIFE_DATESERVERS", "http://127.0.0.1:9/");
    env.Set("LIFE_FONTFILE", "/x/font.ttf");
    Settings::Reload();
    EXPECT_EQ(Settings::Get().qqGroup, "777");
    EXPECT_EQ(Settings::Get().dateServers, (std::vector<std::string>{"http://127.0.0.1:9/"}));
    EXPECT_EQ(Settings::Get().fontFile, "/x/font.ttf");
}

TEST(DataFolderSettings, MissingOrBinaryFileGivesDefaults) {
    TempDataFolder tmp;
    EnvGuard env;
    env.Set("LIFE_DATAFOLDER", tmp.path());
    Settings::Reload();
    EXPECT_EQ(Settings::Get().dateServers, Settings::Defaults().dateServers);
    // The length is given because the text begins with a null byte. Nine bytes stop before the
    // final newline, so the last line is also unterminated, and both lines with an equals sign
    // have an empty key.
    std::ofstream(tmp / "settings.ini", std::ios::binary) << std::string("\0\x01\xff\n=\n= x\n", 9);
    Settings::Reload();
    EXPECT_EQ(Settings::Get().dateServers, Settings::Defaults().dateServers);
    EXPECT_EQ(Settings::Get().qqGroup, Settings::Defaults().qqGroup);
}

TEST(DataFolderLog, LinesReachTheFileAndTheCaptures) {
    TempDataFolder tmp;
    LogCapture outer;
    {
        LogCapture inner;
        Log::OpenDefaultFile();
        Log::Info("plain 行");
        Log::Error("bad thing");
        // Closed before "after" is logged, so that line must reach the outer capture but not the
        // file.
        Log::CloseFile();
        EXPECT_EQ(inner.lines(), (std::vector<std::string>{"plain 行", "bad thing"}));
        EXPECT_EQ(inner.errors(), (std::vector<std::string>{"bad thing"}));
        EXPECT_TRUE(inner.Contains("thing"));
        EXPECT_FALSE(inner.Contains("absent"));
    }
    Log::Info("after");
    // The two lines logged while the inner capture was alive plus "after": an inner capture does
    // not hide lines from the outer one.
    EXPECT_EQ(outer.lines().size(), 3u);
    std::string text = RawRead(tmp / "lifegame.log");
    EXPECT_NE(text.find(" I plain 行\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" E bad thing\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after"), std::string::npos);
}

TEST(DataFolderSettings, DataFolderSettingMovesTheFiles) {
    TempDataFolder tmp;
    Settings s = Settings::Defaults();
    s.dataFolder = tmp / "elsewhere/";
    Settings::Set(s);
    // An empty folder drops the one set by TempDataFolder, so the setting decides. The folder is
    // then created, and its trailing slash is dropped.
    Files::SetDataFolder("");  // back to the setting
    EXPECT_EQ(Files::DataFolder(), tmp / "elsewhere");
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "elsewhere"));
    EXPECT_EQ(Files::Resolve("/vestrama.xml"), tmp / "elsewhere/vestrama.xml");
    // Discards the settings put in place by Set, which would otherwise point later tests at this
    // folder.
    Settings::Reload();
}

TEST(DataFolderFiles, RelativeDataFolderBecomesAbsolute) {
    TempDataFolder tmp;
    std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    Files::SetDataFolder("saves/");
    // Restored before any check: the relative name must have been fixed when it was set, or it
    // would now resolve against the old working directory.
    std::filesystem::current_path(old);
    EXPECT_EQ(Files::DataFolder(), tmp / "saves");
    std::string p = Files::Resolve("/vestrama.xml");
    EXPECT_EQ(p, tmp / "saves/vestrama.xml");
    ASSERT_TRUE(Files::WriteTextAtomic(p, "x"));
    EXPECT_EQ(Files::Resolve(p), p);  // a joined path resolves to itself
    EXPECT_TRUE(Files::Exists("/vestrama.xml"));
}
