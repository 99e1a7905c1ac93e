// What a careful user's worst day puts in the program directory: damaged settings, symlink loops, FIFOs,
// directories where files belong, a file-size limit. The program must neither abort nor hang nor stay
// silent: each case runs in a child process under an alarm, and the transcript must name the problem.

#include "addresses/bank_connections.h"
#include "core/password_digest.h"
#include "core/settings_store.h"
#include "ordinary_user.h"
#include "platform/headless/recording_printer.h"
#include "positions/position_file.h"
#include "printing/print_run.h"
#include "script_fixture.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

namespace {

using testing_support::kFreshStart;
using testing_support::kRestart;
using testing_support::ProgramDirectory;
using testing_support::runScript;

// Each case lays damaged or unusual files into a temporary program directory, runs a script of
// user input against it and searches the transcript for the German message that names the problem.
// Where the program could die or hang, or needs a printer, a size limit or another user,
// runGuarded forks a child and gets the transcript back through a pipe; the other tests call
// runScript in the test process itself. The files are laid in the parent before the fork, while
// the limits apply in the child alone, so one case cannot affect the next.
constexpr unsigned kSecondsBeforeAHangCounts = 20;

// The record keeps its full size, because each replace puts in as many bytes as it takes out. The
// name starts at byte 0 and the type at byte 26, so a name of more than 26 characters would lose
// its end to the type; the rest stays zero bytes.
std::string positionRecord(const std::string& name) {
    std::string record(positions::kPositionRecordSize, '\0');
    record.replace(0, name.size(), name);
    record.replace(26, 9, "AKT Aktie");
    return record;
}

// A child that ends with _exit(2) or _exit(3) also leaves signal at 0. Such a run shows only in
// its cut or empty transcript, so a test has to check both fields.
struct GuardedRun {
    int signal = 0; // what ended the child, 0 when it ended by itself
    std::string transcript;
};

// Runs the script in a child process: an abort, a hang (the alarm) or a signal such as SIGXFSZ ends only the
// child, and the test sees which.
GuardedRun runGuarded(const ProgramDirectory& dir, const std::string& script, const std::function<void()>& limits) {
    // The pipe must exist before the fork, so that parent and child share its two ends.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::alarm(kSecondsBeforeAHangCounts);
        // The limits come after the fork because signal handling, resource limits and the user id
        // belong to the whole process and would otherwise stay with the test runner. The alarm is
        // already set, so it covers this step as well as the script.
        limits();
        const std::string transcript = runScript(dir, script).transcript;
        // One write may take fewer bytes than it was given, so the loop goes on from the first
        // byte not yet sent. The child leaves through _exit, which skips the exit handlers and
        // buffered output it copied from the test runner.
        for (std::size_t done = 0; done < transcript.size();) {
            const ssize_t put = ::write(pipeEnds[1], transcript.data() + done, transcript.size() - done);
            if (put <= 0)
                ::_exit(2);
            done += static_cast<std::size_t>(put);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    GuardedRun run;
    char buffer[4096];
    // read returns 0 only when no write end is open any more. That is why the parent has closed
    // its own copy above; with it open, this loop would wait forever after the child's end.
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.transcript.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    // The child is awaited only after the pipe has been read to its end. The other way round, a
    // transcript larger than the pipe's buffer would block the child in write while the parent
    // waits for it to finish.
    int status = 0;
    ::waitpid(child, &status, 0);
    // A hang arrives here as SIGALRM, an abort as SIGABRT and a write beyond the size limit as
    // SIGXFSZ.
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

void noLimits() {}

// The program must turn a write beyond the limit into a message itself: the signal is back at its default.
void smallFileSizeLimit() {
    // With the default action a write past the limit kills the process unless the program deals
    // with the signal itself, so a program that does not would show up in GuardedRun::signal.
    std::signal(SIGXFSZ, SIG_DFL);
    // Six position records of 190 bytes make 1140 bytes, so the old file is already larger than
    // 1024 and the new one with a seventh record is larger still. The limit applies to regular
    // files, so the transcript still passes through the pipe.
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The printer is static because installPrinter gets its address and the script uses it only after
// this function has returned. It is called in the child, so the test process itself gets no
// printer.
void withPrinter() {
    static platform::RecordingPrinter printer;
    printing::installPrinter(&printer);
}

// The settings file must already exist with at least eight bytes, so a fresh start has to run
// first.
void flipPasswordByte(const ProgramDirectory& dir) {
    std::string settings = dir.read("TICKORAX.CFG");
    // XOR with a single bit changes the byte whatever its value was, and the file keeps its
    // length. Byte 7 lies in the first 26 bytes, the part that the recovery test allows to change.
    settings[7] = static_cast<char>(settings[7] ^ 0x10);
    dir.write("TICKORAX.CFG", settings);
}

TEST(OddFiles, NeitherAbortNorHangAndEachIsReported) {
    // These records are written by the last case, whose lambda takes the string by reference; the
    // string outlives the table.
    const std::string sixPositions = positionRecord("ALPHA") + positionRecord("BETA") + positionRecord("GAMMA") +
                                     positionRecord("DELTA") + positionRecord("EPSILON") + positionRecord("ZETA");
    // A script begins with kFreshStart where no settings exist yet, and with kRestart where lay
    // has already made the first start. The first two cases use neither, because there the program
    // has to ask for a new password, which the script types into field 104.
    const struct Case {
        const char* what;
        std::function<void(const ProgramDirectory&)> lay;
        std::string script;
        std::function<void()> limits;
        std::string expected;
    } cases[] = {
        {"a changed byte in the password field",
         [](const ProgramDirectory& dir) {
             // The first start creates the settings file with a password, which the next line then
             // damages.
             runScript(dir, kFreshStart);
             flipPasswordByte(dir);
         },
         "type 104 Neu-2\nclick 1\n", noLimits, "Das gespeicherte Passwort ist beschädigt"},
        {"a directory in the settings file's place",
         [](const ProgramDirectory& dir) { std::filesystem::create_directory(dir.file("TICKORAX.CFG")); },
         "type 104 Neu-2\nclick 1\n", noLimits, "Die Einstellungsdatei TICKORAX.CFG kann nicht gelesen werden"},
        {"a symlink loop in the position file's place",
         [](const ProgramDirectory& dir) { std::filesystem::create_symlink("aktdef.000", dir.file("aktdef.000")); },
         std::string(kFreshStart) + "key F3\nkey F2\n", noLimits, "Die Datei aktdef.000 kann nicht gelesen werden"},
        {"a FIFO in the position file's place",
         [](const ProgramDirectory& dir) { ::mkfifo(dir.file("aktdef.000").c_str(), 0644); },
         std::string(kFreshStart) + "key F4\n", noLimits, "Die Datei aktdef.000 kann nicht gelesen werden"},
        {"a FIFO in a price file's place",
         [](const ProgramDirectory& dir) {
             // The price file's name is the position's name filled up with F to eight characters,
             // so BETA belongs to BETAFFFF.AKT. ALPHA has no price file here, and the message must
             // name only the file that is in the way.
             dir.write("aktdef.000", positionRecord("ALPHA") + positionRecord("BETA"));
             ::mkfifo(dir.file("BETAFFFF.AKT").c_str(), 0644);
         },
         std::string(kFreshStart) + "key F3\n", noLimits, "Die Datei BETAFFFF.AKT kann nicht gelesen werden"},
        {"directories in price files' places",
         [](const ProgramDirectory& dir) {
             // With both price files unreadable, the expected text is one message in the plural
             // that names the two together.
             dir.write("aktdef.000", positionRecord("ALPHA") + positionRecord("BETA"));
             std::filesystem::create_directory(dir.file("ALPHAFFF.AKT"));
             std::filesystem::create_directory(dir.file("BETAFFFF.AKT"));
         },
         std::string(kFreshStart) + "key F4\n", noLimits,
         "Die Dateien ALPHAFFF.AKT und BETAFFFF.AKT können nicht gelesen werden"},
        {"a FIFO in a price file's place, for the quick info",
         [](const ProgramDirectory& dir) {
             dir.write("aktdef.000", positionRecord("ALPHA") + positionRecord("BETA"));
             ::mkfifo(dir.file("BETAFFFF.AKT").c_str(), 0644);
         },
         std::string(kFreshStart) + "key Ctrl+F1\n", noLimits, "Die Datei BETAFFFF.AKT kann nicht gelesen werden"},
        {"a directory in a price file's place, for the inventory information",
         [](const ProgramDirectory& dir) {
             dir.write("aktdef.000", positionRecord("ALPHA"));
             std::filesystem::create_directory(dir.file("ALPHAFFF.AKT"));
         },
         std::string(kFreshStart) + "key Ctrl+I\n", noLimits, "Die Datei ALPHAFFF.AKT kann nicht gelesen werden"},
        {"a directory in the profile's place",
         [](const ProgramDirectory& dir) {
             dir.write("aktdef.000", positionRecord("ALPHA"));
             std::filesystem::create_directory(dir.file("tickora.ini"));
         },
         std::string(kFreshStart) + "menu 1060\n", withPrinter,
         "Die Profildatei tickora.ini kann nicht gelesen werden"},
        {"a file-size limit below the new position file",
         [&](const ProgramDirectory& dir) {
             // The fresh start and the large file are made in the parent, where no size limit
             // applies. Only the later save in the child meets it.
             runScript(dir, kFreshStart);
             dir.write("aktdef.000", sixPositions);
         },
         std::string(kRestart) + "key F2\nclick 116\ntype 106 NEU\nclick 143\n", smallFileSizeLimit,
         "Die Positionsdatei aktdef.000 konnte nicht geschrieben werden (die Grenze der Dateigröße ist erreicht)!"},
    };
    for (const Case& c : cases) {
        ProgramDirectory dir;
        // A new directory for each case and lay before the fork: the child finds the files ready,
        // and nothing is left over for the next case.
        c.lay(dir);
        const GuardedRun run = runGuarded(dir, c.script, c.limits);
        EXPECT_EQ(run.signal, 0) << c.what << " ended the program by signal " << run.signal;
        EXPECT_NE(run.transcript.find(c.expected), std::string::npos) << c.what << ":\n" << run.transcript;
    }
}

TEST(DamagedPassword, ANewPasswordCanBeDefinedAndEveryOtherSettingStays) {
    ProgramDirectory dir;
    // Changing a setting first makes the later comparison cover a choice of the user and not just
    // the values of a first start.
    runScript(dir, std::string(kFreshStart) + "menu 4250\n"); // confirmations off
    flipPasswordByte(dir);
    // This is read after the flip, so it holds the damaged field along with the settings that must
    // survive.
    const std::string before = dir.read("TICKORAX.CFG");

    const auto recovery = runScript(dir, "type 104 Neu-2\nclick 1\n");
    EXPECT_NE(recovery.transcript.find("Das gespeicherte Passwort ist beschädigt"), std::string::npos)
        << recovery.transcript;
    const std::string after = dir.read("TICKORAX.CFG");
    ASSERT_EQ(after.size(), before.size());
    // Only the first 26 bytes, which hold the password field, may differ after the recovery;
    // everything behind them must be the same byte for byte.
    EXPECT_EQ(after.substr(26), before.substr(26));
    core::PasswordField field{};
    // The field is taken straight from the start of the file, so the check covers what was stored
    // and not what the program holds in memory.
    std::copy_n(after.begin(), field.size(), field.begin());
    EXPECT_TRUE(core::passwordMatches(field, "Neu-2"));

    // The next start takes the new password in field 402, whereas the recovery defined it in field
    // 104.
    const auto restart = runScript(dir, "type 402 Neu-2\nclick 1\nmenu 1100\n");
    EXPECT_EQ(restart.transcript.find("beschädigt"), std::string::npos) << restart.transcript;
    // The box can appear only after the password has let the script through, so it proves more
    // than the mere absence of the damage message.
    EXPECT_TRUE(restart.contains(
        R"(box warning "Meldung an den Benutzer von TICKORA..." "Es ist kein Eintrag vorhanden!" -> ok)"))
        << restart.transcript;
}

// The child runs as an ordinary user, for whom a file without read permission is unreadable.
void asNobody() {
    // The group has to change first, because after setuid the process no longer has the right to
    // change it. A test already run by an ordinary user changes nothing. If a change fails, the
    // child ends before the script, and the missing messages fail the test.
    if (::geteuid() == 0 && (::setgid(testing_support::kNobody) != 0 || ::setuid(testing_support::kNobody) != 0))
        ::_exit(3);
}

// Starting from an empty connection gives the slot its full size and valid remaining fields; only
// the bank's name is set.
std::string bankSlot(const std::string& bankName) {
    addresses::BankConnection slot = addresses::emptyBankConnection();
    slot.setText(addresses::BankField::bankname, bankName);
    return {slot.bytes().begin(), slot.bytes().end()};
}

// A data file the user may not read is named with the cause, and whatever the user does next, it is not
// overwritten with the nothing that was read.
TEST(UnreadableFiles, AreNamedAndNeverOverwritten) {
    if (!testing_support::canRunAsOrdinaryUser())
        GTEST_SKIP() << "runs as root and cannot change to an ordinary user";
    // The file must have all its slots, or it would be reported as damaged and not merely as
    // unreadable. Two are named, so the loop fills up from index 2.
    std::string tenSlots = bankSlot("Sparkasse") + bankSlot("Volksbank");
    for (int i = 2; i < addresses::kBankSlots; ++i)
        tenSlots += bankSlot(std::string(addresses::kEmptySlotName));
    const std::string twoAddresses(2 * 475, 'M');
    // The content is compared byte for byte after the run. The price record is built with its
    // length of 16, because its two closing zero bytes would otherwise be cut off.
    const struct Case {
        const char* file;
        std::string content;
        std::string script;
        std::vector<std::string> expected;
    } cases[] = {
        {"KONTNAM.000",
         tenSlots,
         "menu 6020\nclick 107\nclick 2\n",
         {"Die Datei KONTNAM.000 kann nicht gelesen werden (keine Berechtigung); ihre Bankverbindungen fehlen hier, "
          "und die Datei wird nicht überschrieben.",
          "Die Bankverbindungen wurden nicht gesichert: KONTNAM.000 konnte beim Öffnen nicht gelesen werden"}},
        {"A0000000.000",
         twoAddresses,
         "menu 3510\ntype 103 Neu\ntype 105 Weg 1\ntype 106 12345\ntype 107 Ort\nclick 125\nanswer ok\nclick 126\n",
         {"Die Datei A0000000.000 kann nicht gelesen werden; ihre Einträge fehlen!",
          "Die Adressdatei A0000000.000 konnte nicht geschrieben werden (keine Berechtigung)!"}},
        {"DEPDEF.000",
         std::string(226, 'D'),
         "menu 3010\ntype 111 NEU\nclick 143\n",
         {"Die Datei DEPDEF.000 kann nicht gelesen werden; ihre Einträge fehlen!"}},
        {"ALPHAFFF.AKT",
         std::string("01019000012345\0\0", 16),
         "key F4\ntype 113 12,34\nclick 110\n",
         {"Die Datei ALPHAFFF.AKT kann nicht gelesen werden; ihre Einträge fehlen!",
          "Die Kurse konnten nicht gespeichert werden in: ALPHAFFF.AKT"}},
        {"aktdef.000",
         positionRecord("ALPHA"),
         "key F2\n",
         {"Die Datei aktdef.000 kann nicht gelesen werden; ihre Einträge fehlen!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ProgramDirectory dir;
        // The first start runs with the parent's rights, so settings and password exist before the
        // child changes its user and only has to sign in.
        runScript(dir, kFreshStart);
        dir.write("aktdef.000", positionRecord("ALPHA")); // a position whose price file is ALPHAFFF.AKT
        dir.write(c.file, c.content);
        // The rights are taken away last, since the file has to be written first.
        testing_support::makeUnreadableIn(dir.path(), dir.file(c.file));
        const GuardedRun run = runGuarded(dir, std::string(kRestart) + c.script, asNobody);
        EXPECT_EQ(run.signal, 0);
        for (const std::string& text : c.expected)
            EXPECT_NE(run.transcript.find(text), std::string::npos) << text << "\n" << run.transcript;
        // The refusal reads "wurden nicht gesichert", so this search finds only a claim that the
        // data were saved.
        EXPECT_EQ(run.transcript.find("wurden gesichert"), std::string::npos) << run.transcript;
        EXPECT_EQ(dir.read(c.file), c.content);
    }
}

// A file with a partial record at its end, or a bank connection file without its ten slots, is told once at
// start with what can be read, and stays as it is.
TEST(DamagedFiles, AreToldAtStartAndLeftAsTheyAre) {
    ProgramDirectory dir;
    runScript(dir, kFreshStart);
    dir.write("aktdef.000", positionRecord("ALPHA") + positionRecord("BETA"));
    // 53 bytes are three whole price records of 16 bytes and 5 bytes of a fourth, the numbers the
    // message must give.
    const std::string price(16 * 3 + 5, '1');
    dir.write("ALPHAFFF.AKT", price);
    dir.write("KONTNAM.000", bankSlot("Sparkasse") + bankSlot("Volksbank"));
    // The transcript writes a line break as backslash and n, hence the doubled backslash. The
    // closing quote belongs to the search text: it shows that no further file, such as the sound
    // aktdef.000, follows in the list.
    const std::string told =
        "Diese Dateien sehen beschädigt aus und werden nur so weit gelesen, wie sie ganze Einträge enthalten; sie "
        "bleiben unverändert:\\nALPHAFFF.AKT: 3 Einträge können gelesen werden, am Ende stehen 5 Bytes eines "
        "unvollständigen Eintrags\\nKONTNAM.000: 2 Einträge können gelesen werden\"";
    // The script also opens the bank connections, whose file is damaged, to show that this brings
    // no second message.
    const auto damaged = runScript(dir, std::string(kRestart) + "menu 6020\nclick 2\n");
    const auto at = damaged.transcript.find(told);
    EXPECT_NE(at, std::string::npos) << damaged.transcript;
    // The search starts behind the message already found, because that contains the word itself.
    EXPECT_EQ(damaged.transcript.find("beschädigt", at + told.size()), std::string::npos) << damaged.transcript;
    EXPECT_EQ(dir.read("ALPHAFFF.AKT"), price);
    EXPECT_EQ(dir.read("KONTNAM.000"), bankSlot("Sparkasse") + bankSlot("Volksbank"));

    // 48 bytes are exactly three records, and a missing bank connection file is no damage, so this
    // start must stay silent.
    dir.write("ALPHAFFF.AKT", price.substr(0, 48));
    std::filesystem::remove(dir.file("KONTNAM.000"));
    const auto sound = runScript(dir, kRestart);
    EXPECT_EQ(sound.transcript.find("beschädigt"), std::string::npos) << sound.transcript;
}

TEST(SettingsRepair, IsToldOnce) {
    ProgramDirectory dir;
    runScript(dir, kFreshStart);
    // The cut leaves the first 100 bytes, so the file is readable but incomplete.
    dir.write("TICKORAX.CFG", dir.read("TICKORAX.CFG").substr(0, 100));
    const std::string told = "Die Einstellungsdatei TICKORAX.CFG war unvollständig oder beschädigt";
    const auto repaired = runScript(dir, kRestart);
    EXPECT_NE(repaired.transcript.find(told), std::string::npos) << repaired.transcript;
    // Silence at the second start shows that the first one left a complete settings file behind.
    const auto next = runScript(dir, kRestart);
    EXPECT_EQ(next.transcript.find(told), std::string::npos) << next.transcript;
}

} // namespace
