/*
 * Checks how a JSON document held in memory is loaded from, and saved to, a plain or enciphered
 * file. A save serialises on the calling thread and queues the bytes for a background writer;
 * flush() waits for them and reports whether they landed, and releasing the model also lets a
 * queued save finish. Tests therefore flush, or end the model's scope, before they read the file.
 * The trouble cases cover damaged files, failing disks, a writer held at a gate and a process
 * killed while saving.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "zq/GameFixture.h"
#include "zq/ZQEncryption.h"
#include "zq/ZQFileModel.h"

namespace {

namespace fs = std::filesystem;

// A model as the shop builds one: its initialiser sets the name and the cipher, then loads. It
// expects "puritems" to be a list of item numbers when present.
class ItemsModel : public ZQFileModel {
public:
    // Loading happens after construction because preload() needs the name and cipher flag, and
    // because a virtual call from a base constructor would not reach isReadable() below. The
    // caller takes over the reference and gives it back with release().
    static ItemsModel* make(const std::string& name, bool enciphered, engine::BackgroundFileWriter::WriteFn disk) {
        auto* model = new ItemsModel(std::move(disk));
        model->fileName = name;
        model->encrypted = enciphered;
        model->preload();
        return model;
    }

protected:
    // An empty function leaves the ordinary disk write in place; tests that pass none find their
    // files on the real disk.
    explicit ItemsModel(engine::BackgroundFileWriter::WriteFn disk) : ZQFileModel(std::move(disk)) {}

    // FindMember needs an object, so the root's type must be settled before this call. A missing
    // list and an empty one both pass, while [2000,"x"] fails at its second element.
    bool isReadable(const rapidjson::Value& root) const override {
        auto it = root.FindMember("puritems");
        if (it == root.MemberEnd()) return true;
        if (!it->value.IsArray()) return false;
        const auto items = it->value.GetArray();
        return std::all_of(items.begin(), items.end(), [](const rapidjson::Value& v) { return v.IsInt(); });
    }
};

// Models are reference counted, so the smart pointer must release them instead of deleting them.
struct Release {
    void operator()(engine::Ref* r) const { r->release(); }
};
using Model = std::unique_ptr<ItemsModel, Release>;

Model load(const std::string& name, bool enciphered = true, engine::BackgroundFileWriter::WriteFn disk = {}) {
    return Model(ItemsModel::make(name, enciphered, std::move(disk)));
}

// A disk that holds every write at a gate until the test opens it, then writes the real file. A
// write made on the test's own thread is not held (that would only hang the test).
class GatedDisk {
public:
    // The returned function keeps a pointer to this object, so the disk must outlive the model
    // that writes through it. The tests declare the disk first, which destroys it last.
    engine::BackgroundFileWriter::WriteFn write() {
        return [this](const std::string& path, const std::vector<uint8_t>& bytes) {
            {
                // The lock ends before the file is written, so started() and open() do not wait
                // for the disk. The count is raised and announced before the wait, or
                // awaitStarted() could not see a write that is being held.
                std::unique_lock lock(mutex_);
                ++started_;
                changed_.notify_all();
                if (std::this_thread::get_id() != caller_) changed_.wait(lock, [this] { return open_; });
            }
            return engine::writeFileAtomically(path, bytes.data(), bytes.size());
        };
    }
    // Waits until `count` writes have reached the gate.
    void awaitStarted(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= count; });
    }
    // The gate stays open, so later writes pass straight through but are still counted.
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    int started() {
        std::lock_guard lock(mutex_);
        return started_;
    }

private:
    // The thread that builds the disk counts as the test's own.
    const std::thread::id caller_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    int started_ = 0;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes can be read back on the
// next line.
void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Counts matches that do not overlap: "aa" in "aaaa" is found at 0 and 2, giving 2. The text
// sought must not be empty, or the search would stay where it is.
size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The list must use the model's allocator because the document keeps it after this returns.
// AddMember does not look for an existing key, so a second call would add a second "puritems".
void addItems(ZQFileModel& model, std::initializer_list<int> ids) {
    rapidjson::Value list(rapidjson::kArrayType);
    for (int id : ids) list.PushBack(id, model.getAllocator());
    model.getRoot().AddMember("puritems", list, model.getAllocator());
}

class ZQFileModelTest : public GameStoreTest {
protected:
    void SetUp() override {
        GameStoreTest::SetUp();
        level_ = engine::logLevel();
        // The tests read log messages from stderr, so a higher level set elsewhere must not filter
        // them out.
        engine::setLogLevel(engine::LogLevel::Debug);
    }
    void TearDown() override {
        engine::setLogLevel(level_);
        GameStoreTest::TearDown();
    }
    std::string path(const std::string& name) const { return writable() + name; }

    engine::LogLevel level_ = engine::LogLevel::Warning;
};

}  // namespace

TEST_F(ZQFileModelTest, FirstRunCreatesTheEmptyObject) {
    Model shop = load("kavopin0");
    EXPECT_EQ(shop->getFileName(), "kavopin0");
    EXPECT_EQ(shop->getFilePath(), path("kavopin0"));
    EXPECT_TRUE(shop->getRoot().IsObject());
    EXPECT_EQ(shop->getRoot().MemberCount(), 0u);
    ASSERT_TRUE(shop->flush());
    const std::string stored = readFile(path("kavopin0"));
    // The two characters of "{}" become sixteen. The length is checked on its own because the
    // comparison below would follow a change in the cipher.
    EXPECT_EQ(stored.size(), 16u);
    EXPECT_EQ(stored, ZQEncryption::encryptString("{}"));

    // The plain constructor takes only a name and writes readable JSON. This pointer is not held
    // by Model, so it is released by hand.
    auto* plain = new ZQFileModel("plain.json");
    ASSERT_TRUE(plain->flush());
    EXPECT_EQ(readFile(path("plain.json")), "{}");
    plain->release();
}

TEST_F(ZQFileModelTest, SavesCompactJsonAndLoadsItBack) {
    for (bool enciphered : {false, true}) {
        SCOPED_TRACE(enciphered ? "enciphered" : "plain");
        const std::string name = enciphered ? "shop" : "shop.json";
        {
            // No flush is made here: leaving the scope releases the model, and the queued save
            // must be on disk by then.
            Model model = load(name, enciphered);
            addItems(*model, {2000, 2001});
            model->getRoot().AddMember("mode", "x", model->getAllocator());
            ASSERT_TRUE(model->save());
        }
        const std::string json = R"({"puritems":[2000,2001],"mode":"x"})";
        EXPECT_EQ(readFile(path(name)), enciphered ? ZQEncryption::encryptString(json) : json);
        Model again = load(name, enciphered);
        EXPECT_EQ(again->serialize(), json);
        EXPECT_FALSE(fs::exists(path(name) + ".bad"));
    }
}

TEST_F(ZQFileModelTest, NumbersReadBackExactly) {
    // These are values that lose digits or range easily: thirds and tenths, the smallest normal
    // and subnormal doubles, and the largest finite one. The last literal, 2^53 + 1, has no exact
    // double and is already rounded to 9007199254740992 here.
    const double numbers[] = {-3e70, 0.1, 1.0 / 3, 2.2250738585072014e-308, 5e-324, 1.7976931348623157e308,
                              123456789.12345678, -0.0, 9007199254740993.0};
    {
        Model model = load("kavopin0");
        rapidjson::Value list(rapidjson::kArrayType);
        for (double d : numbers) list.PushBack(d, model->getAllocator());
        model->getRoot().AddMember("n", list, model->getAllocator());
        ASSERT_TRUE(model->save());
    }
    Model again = load("kavopin0");
    const rapidjson::Value& list = again->getRoot()["n"];
    ASSERT_EQ(list.Size(), std::size(numbers));
    for (size_t i = 0; i < std::size(numbers); ++i) {
        SCOPED_TRACE(numbers[i]);
        // The comparison is exact, with no tolerance, so one lost digit in the text would show.
        EXPECT_EQ(list[static_cast<rapidjson::SizeType>(i)].GetDouble(), numbers[i]);
    }
}

TEST_F(ZQFileModelTest, NonAsciiTextSurvivesTheCipher) {
    const std::string text = "Caf\xc3\xa9 \xe2\x98\x83 \xf0\x9f\x98\x80";  // é, a snowman, an emoji
    {
        Model model = load("kavopin0");
        model->getRoot().AddMember("name", rapidjson::Value(text.c_str(), model->getAllocator()),
                                   model->getAllocator());
        ASSERT_TRUE(model->save());
        // Escapes leave only ASCII for the cipher. The emoji U+1F600 does not fit in 16 bits and
        // becomes a surrogate pair: less 0x10000 it is 0xF600, whose upper ten bits give D83D and
        // lower ten DE00.
        EXPECT_EQ(model->serialize(), R"({"name":"Caf\u00E9 \u2603 \uD83D\uDE00"})");
    }
    const std::string stored = readFile(path("kavopin0"));
    EXPECT_TRUE(std::all_of(stored.begin(), stored.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
    Model again = load("kavopin0");
    ASSERT_TRUE(again->getRoot().HasMember("name"));
    EXPECT_EQ(again->getRoot()["name"].GetString(), text);
}

TEST_F(ZQFileModelTest, DamagedFilesAreKeptAsBadAndLoadAsTheEmptyObject) {
    // A recursive parser would use stack for each of the 100000 levels, so the load has to refuse
    // such a file before the stack runs out.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    struct Case {
        const char* what;
        bool enciphered;
        std::string bytes;
    };
    // The zero byte case passes its length, 10, because a string built from the literal alone
    // would end after "{}".
    const Case cases[] = {
        {"not JSON", false, "not json"},
        {"an array", false, "[1,2]"},
        {"a scalar", false, "42"},
        {"text after the object", false, R"({"a":1} {})"},
        {"a zero byte inside", false, std::string("{}\0{\"a\":1}", 10)},
        {"nesting too deep", false, deep},
        {"a wrongly typed member", false, R"({"puritems":5})"},
        {"a wrongly typed element", false, R"({"puritems":[2000,"x"]})"},
        {"plain JSON where cipher text belongs", true, "{}"},
        {"cipher text of something else", true, ZQEncryption::encryptString("hello world")},
        {"letters that do not decipher to ASCII", true, std::string(32, 'Z')},
        {"cipher text of an array", true, ZQEncryption::encryptString("[2000]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path("kavopin0"), c.bytes);
        testing::internal::CaptureStderr();
        Model model = load("kavopin0", c.enciphered);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("invalida data"), std::string::npos);
        EXPECT_TRUE(model->getRoot().IsObject());
        EXPECT_EQ(model->getRoot().MemberCount(), 0u);
        EXPECT_EQ(readFile(path("kavopin0.bad")), c.bytes) << "the damaged file is kept";

        // The next save writes a good file in its place.
        addItems(*model, {2000});
        ASSERT_TRUE(model->save());
        // The model is still alive when the file is loaded again, so the queued save has to be
        // waited for.
        ASSERT_TRUE(model->flush());
        Model again = load("kavopin0", c.enciphered);
        EXPECT_EQ(again->serialize(), R"({"puritems":[2000]})");
        // Both files go so that the next case starts from a clean folder and its damaged copy can
        // take the plain ".bad" name.
        fs::remove(path("kavopin0"));
        fs::remove(path("kavopin0.bad"));
    }

    // An empty file holds nothing worth keeping.
    writeFile(path("kavopin0"), "");
    Model empty = load("kavopin0");
    EXPECT_EQ(empty->getRoot().MemberCount(), 0u);
    EXPECT_FALSE(fs::exists(path("kavopin0.bad")));
}

TEST_F(ZQFileModelTest, DocumentsThatCannotBeWrittenAreRefusedAndChangeNothing) {
    Model model = load("kavopin0");
    addItems(*model, {2000});
    ASSERT_TRUE(model->save());

    // A string that is not UTF-8 cannot be written as JSON: the file keeps the last good document.
    model->getRoot().AddMember("bad", rapidjson::Value("\xff\xfe", model->getAllocator()), model->getAllocator());
    // Serialising fails inside save(), so nothing is queued and the flush below has no failure to
    // report. A disk fault, in contrast, shows only at flush().
    EXPECT_FALSE(model->save());
    EXPECT_TRUE(model->flush());
    Model again = load("kavopin0");
    EXPECT_EQ(again->serialize(), R"({"puritems":[2000]})");

    // A model without a file name loads and saves nothing.
    testing::internal::CaptureStderr();
    Model unnamed = load("");
    EXPECT_FALSE(unnamed->save());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Yo forgot to set file name"), std::string::npos);

    // A damaged file that cannot be moved aside (folders hold every name of its damaged copies) is
    // never written over, not even emptied.
    writeFile(path("broken"), "damaged");
    // Each name becomes a folder with something in it, so a file cannot be renamed onto it.
    for (const std::string& copy : engine::damagedCopyPaths(path("broken"))) fs::create_directories(copy + "/in_the_way");
    testing::internal::CaptureStderr();
    Model blocked = load("broken");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be moved aside"), std::string::npos);
    addItems(*blocked, {2000});
    EXPECT_FALSE(blocked->save());
    // On an ordinary model clear() empties the file; here even that must leave the damaged bytes
    // alone, and flush() succeeds because nothing was queued.
    blocked->clear();
    EXPECT_TRUE(blocked->flush());
    EXPECT_EQ(readFile(path("broken")), "damaged");
}

TEST_F(ZQFileModelTest, AFailedWriteIsReportedByFlushAndTriedAgainUntilItLands) {
    Model model = load("kavopin0");
    // Puts "{}" on disk first, so there is an old file to compare after the failures.
    ASSERT_TRUE(model->flush());
    const std::string folder = dir_ + "/data";  // the writable folder
    fs::rename(folder, dir_ + "/away");
    // A file in the folder's place makes every write inside it fail, even for a user whom
    // permission bits would not stop.
    writeFile(folder, "a file where the folder was");  // nothing can be created inside it

    addItems(*model, {2000});
    testing::internal::CaptureStderr();
    EXPECT_TRUE(model->save()) << "queued; the writer finds the fault";
    EXPECT_FALSE(model->flush());
    EXPECT_FALSE(model->flush()) << "tried again, still failing";
    // The write fails at least twice, yet only the first failure is logged.
    EXPECT_EQ(count(testing::internal::GetCapturedStderr(), "not saved"), 1u) << "said once";
    EXPECT_EQ(model->serialize(), R"({"puritems":[2000]})") << "the document in memory is kept";

    fs::remove(folder);
    fs::rename(dir_ + "/away", folder);
    EXPECT_EQ(readFile(path("kavopin0")), ZQEncryption::encryptString("{}")) << "the old file is untouched";
    // The failed save lands without being made again.
    EXPECT_TRUE(model->flush());
    Model again = load("kavopin0");
    EXPECT_EQ(again->serialize(), R"({"puritems":[2000]})");
}

TEST_F(ZQFileModelTest, SavesReturnBeforeTheDiskIsWrittenAndOnlyTheLastQueuedOneIsWritten) {
    // Without an existing file the load would write "{}" itself, and that write would be counted
    // at the gate.
    writeFile(path("kavopin0"), ZQEncryption::encryptString("{}"));
    GatedDisk disk;
    Model model = load("kavopin0", true, disk.write());
    model->getRoot().AddMember("v", 1, model->getAllocator());
    EXPECT_TRUE(model->save());
    ASSERT_EQ(readFile(path("kavopin0")), ZQEncryption::encryptString("{}")) << "save() wrote the file itself";
    // The first save must have left the queue before the next is made, or it would be replaced too
    // and only one write would start.
    disk.awaitStarted(1);  // held at the gate, on the writer thread
    for (int v = 2; v <= 5; ++v) {
        model->getRoot()["v"].SetInt(v);
        EXPECT_TRUE(model->save());  // each replaces the one queued before
    }
    EXPECT_EQ(readFile(path("kavopin0")), ZQEncryption::encryptString("{}"));

    disk.open();
    EXPECT_TRUE(model->flush());
    // The save of 1 was held at the gate, 2, 3 and 4 were each replaced in the queue, and 5 was
    // written last.
    EXPECT_EQ(disk.started(), 2) << "the first save and the last";
    EXPECT_EQ(ZQEncryption::decryptString(readFile(path("kavopin0"))), R"({"v":5})");
}

TEST_F(ZQFileModelTest, ClearKeepsItsPlaceAmongTheSaves) {
    writeFile(path("kavopin0"), ZQEncryption::encryptString("{}"));
    GatedDisk disk;
    Model model = load("kavopin0", true, disk.write());
    addItems(*model, {2000});
    EXPECT_TRUE(model->save());
    ASSERT_EQ(readFile(path("kavopin0")), ZQEncryption::encryptString("{}")) << "save() wrote the file itself";
    disk.awaitStarted(1);  // this save is being written
    model->getRoot()["puritems"].PushBack(2001, model->getAllocator());
    EXPECT_TRUE(model->save());  // and this one queued behind it
    // The gate is still shut, so clear() has to return without waiting for the write in progress,
    // or the test would hang here.
    model->clear();
    disk.open();
    EXPECT_TRUE(model->flush());
    EXPECT_EQ(readFile(path("kavopin0")), "") << "no save made before clear() lands after it";
    // The two writes are the first save and the clearing itself.
    EXPECT_EQ(disk.started(), 2) << "the queued save was dropped";

    // clear() empties the file but not the document in memory, so this save brings both items
    // back.
    EXPECT_TRUE(model->save());
    EXPECT_TRUE(model->flush());
    EXPECT_EQ(ZQEncryption::decryptString(readFile(path("kavopin0"))), R"({"puritems":[2000,2001]})");
}

TEST_F(ZQFileModelTest, ASaveJustBeforeTheModelGoesIsOnDisk) {
    const std::string pad(1024 * 1024, 'p');  // long enough that the write is still under way
    {
        Model model = load("kavopin0");
        model->getRoot().AddMember("pad", rapidjson::Value(pad.c_str(), model->getAllocator()), model->getAllocator());
        for (int v = 1; v <= 3; ++v) {
            // Removing the old member first avoids a duplicate "v"; in the first round there is
            // none and the call does nothing.
            model->getRoot().RemoveMember("v");
            model->getRoot().AddMember("v", v, model->getAllocator());
            ASSERT_TRUE(model->save());
        }
    }
    Model again = load("kavopin0");
    ASSERT_TRUE(again->getRoot().HasMember("v"));
    EXPECT_EQ(again->getRoot()["v"].GetInt(), 3);
    EXPECT_EQ(again->getRoot()["pad"].GetStringLength(), pad.size());
}

TEST_F(ZQFileModelTest, SaveUnderAKilledWriterLeavesACompleteDocument) {
    const std::string pad(256 * 1024, 'p');
    Model model = load("kavopin0");
    model->getRoot().AddMember("v", 0, model->getAllocator());
    model->getRoot().AddMember("pad", rapidjson::Value(pad.c_str(), model->getAllocator()), model->getAllocator());
    ASSERT_TRUE(model->save());
    // fork() copies only the calling thread, and a lock held by another thread would stay locked
    // in the child, so the writer must be idle first.
    ASSERT_TRUE(model->flush());

    for (int round = 0; round < 5; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child loops until it is killed. It leaves by _exit() on failure, so it does not run
        // the test program's cleanup a second time.
        if (child == 0) {
            close(ready[0]);
            for (int v = 1;; ++v) {
                model->getRoot()["v"].SetInt(v);
                model->save();
                // The byte is sent only once the first save is on disk, so the parent cannot kill
                // the child before that.
                if (v == 1 && (!model->flush() || write(ready[1], "s", 1) != 1)) _exit(1);
            }
        }
        // With the parent's write end closed, a child that dies early makes the read return 0
        // instead of waiting for ever.
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1) << "the writer saved once";
        close(ready[0]);
        // The five rounds wait 1, 4, 7, 10 and 13 milliseconds, to hit different moments of a
        // save.
        usleep(1000 * (1 + 3 * round));  // kill it at some point of a later save
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped it can no longer touch the file that is read next.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        Model reread = load("kavopin0");
        const rapidjson::Value& root = reread->getRoot();
        ASSERT_TRUE(root.HasMember("v") && root["v"].IsInt()) << "round " << round;
        // Which save landed last depends on timing, so any value from 1 up is accepted; the full
        // pad shows that the document was not cut short.
        EXPECT_GE(root["v"].GetInt(), 1);
        ASSERT_TRUE(root.HasMember("pad") && root["pad"].IsString());
        EXPECT_EQ(root["pad"].GetStringLength(), pad.size());
        EXPECT_FALSE(fs::exists(path("kavopin0.bad")));
    }
}
