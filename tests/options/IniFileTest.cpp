/*
 * Checks TIniFile from outside: a test puts raw bytes on disk or calls a writing method, then
 * compares what the reading methods return, or the exact bytes of the file. Outside an update a
 * write reaches the disk at once, so the tests read the file while the TIniFile is still alive;
 * between BeginUpdate and the outermost EndUpdate changes stay pending. The expected bytes fix the
 * saved form: CRLF line ends, UTF-8 for new text, and foreign lines kept in place. Failed writes
 * must raise EIniFileError.
 */
#include "options/IniFile.h"

#include "Printers.h"
#include "options/IniFileError.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened, so the full-disk
// test first asserts that it got some text. It takes a full path, for files outside the fixture's
// folder.
QByteArray ReadIniFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class IniFileTest : public ::testing::Test
{
protected:
    QString Path(const QString &name = QStringLiteral("test.ini")) const
    {
        return FDir.filePath(name);
    }

    // Replaces the whole file, and the bytes are on disk on return because the QFile closes at the
    // end of the scope. A failed assertion leaves only this helper; the calling test goes on.
    void WriteFile(const QByteArray &bytes, const QString &name = QStringLiteral("test.ini"))
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadFile(const QString &name = QStringLiteral("test.ini")) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Made anew for each test and removed with its contents afterwards, so no test sees another's
    // files.
    QTemporaryDir FDir;
};

// The end of a section lies before the blank line that parts it from the next, so b lands under a
// although Second was added in between. Writing "first"/"A" finds the existing entry: the key line
// takes the new spelling and value, while the header stays [First].
TEST_F(IniFileTest, NewKeysGoToTheEndOfTheirSectionAndExistingKeysKeepTheirPlace)
{
    TIniFile ini(Path());
    ini.WriteString("First", "a", "1");
    ini.WriteString("Second", "x", "9");
    ini.WriteString("First", "b", "2");
    ini.WriteString("first", "A", "one"); // same key, other case
    ini.WriteString("Third", "z", "");

    EXPECT_EQ(ReadFile(), QByteArray("[First]\r\nA=one\r\nb=2\r\n"
                                     "\r\n"
                                     "[Second]\r\nx=9\r\n"
                                     "\r\n"
                                     "[Third]\r\nz=\r\n"));
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCase)
{
    WriteFile("[Options]\nColour=Blue\n");
    TIniFile ini(Path());
    EXPECT_EQ(ini.ReadString("OPTIONS", "colour", "none"), "Blue");
    EXPECT_TRUE(ini.SectionExists("options"));
    EXPECT_TRUE(ini.ValueExists("Options", "COLOUR"));
    QStringList keys;
    // The list holds the key as spelled in the file, not as a caller asked for it.
    ini.ReadSection("oPtIoNs", keys);
    EXPECT_EQ(keys, QStringList{"Colour"});
}

TEST_F(IniFileTest, MissingFileReadsAsEmptyAndIsNotCreatedByReadsOrErases)
{
    TIniFile ini(Path());
    EXPECT_EQ(ini.ReadString("S", "k", "default"), "default");
    EXPECT_EQ(ini.ReadInteger("S", "k", 42), 42);
    EXPECT_FALSE(ini.SectionExists("S"));
    // The old entry shows that ReadSection empties the list even when there is no such section.
    QStringList keys{"stale"};
    ini.ReadSection("S", keys);
    EXPECT_TRUE(keys.isEmpty());
    ini.EraseSection("S");
    ini.DeleteKey("S", "k");
    EXPECT_FALSE(QFile::exists(Path()));
}

// A key before the first header belongs to no section. Blanks around section names, keys and
// values are dropped, and only the first equals sign splits a line, so Last holds "x=y". Lines
// that start with a semicolon or an equals sign, or have no equals sign, give no key.
TEST_F(IniFileTest, ReadingAcceptsLfCrLfByteOrderMarkBlanksCommentsAndJunk)
{
    WriteFile("\xEF\xBB\xBF; a comment\r\n"
              "orphan=before any section\n"
              "[ Main ]\r\n"
              "  Name  =  Some value  \r\n"
              "Empty=\n"
              "junk line without equals\n"
              ";Hidden=1\n"
              "=no name\n"
              "Last=x=y\n");
    TIniFile ini(Path());
    EXPECT_EQ(ini.ReadString("Main", "Name", "?"), "Some value");
    EXPECT_EQ(ini.ReadString("Main", "Empty", "?"), ""); // present but empty: not the default
    EXPECT_EQ(ini.ReadString("Main", "Hidden", "?"), "?");
    EXPECT_EQ(ini.ReadString("Main", "Last", "?"), "x=y");
    QStringList keys;
    ini.ReadSection("Main", keys);
    EXPECT_EQ(keys, (QStringList{"Name", "Empty", "Last"}));
    QStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(sections, QStringList{"Main"});
}

TEST_F(IniFileTest, WritingKeepsCommentsAndUnknownLinesAndUsesCrLf)
{
    WriteFile("; kept\n[Main]\nA=1\nsomething odd\n\n[Other]\nB=2\n");
    TIniFile ini(Path());
    // The new key goes behind the last line of Main that is not blank, even if that line is no
    // key. The save turns all line ends into CRLF, not just those of the changed section.
    ini.WriteString("Main", "C", "3");
    EXPECT_EQ(
        ReadFile(),
        QByteArray("; kept\r\n[Main]\r\nA=1\r\nsomething odd\r\nC=3\r\n\r\n[Other]\r\nB=2\r\n"));
}

TEST_F(IniFileTest, EraseSectionRemovesTheSectionWithAllItsKeysAndDuplicates)
{
    // [A] and [a] are one name, so both blocks must go. The blank line after k=1 goes with its
    // section, which leaves [B] on the first line.
    WriteFile("[A]\nk=1\n\n[B]\nk=2\n[a]\nk=3\n");
    TIniFile ini(Path());
    ini.EraseSection("A");
    EXPECT_EQ(ReadFile(), QByteArray("[B]\r\nk=2\r\n"));
    EXPECT_FALSE(ini.SectionExists("A"));
    EXPECT_EQ(ini.ReadString("A", "k", "gone"), "gone");
}

// A repeated section is not merged with the first: "only" stands in the second [S] and is not
// found. The write has to change the first k, or the following read would still return "first".
TEST_F(IniFileTest, FirstOccurrenceOfASectionOrKeyCounts)
{
    WriteFile("[S]\nk=first\nk=second\n[S]\nk=third\nonly=later\n");
    TIniFile ini(Path());
    EXPECT_EQ(ini.ReadString("S", "k", "?"), "first");
    EXPECT_EQ(ini.ReadString("S", "only", "?"), "?");
    ini.WriteString("S", "k", "new");
    EXPECT_EQ(ini.ReadString("S", "k", "?"), "new");
}

// Only a key makes a section exist. A comment does not count, but a key with an empty value does.
TEST_F(IniFileTest, SectionWithoutKeysDoesNotExist)
{
    WriteFile("[Empty]\n; just a comment\n[Full]\nk=\n");
    TIniFile ini(Path());
    EXPECT_FALSE(ini.SectionExists("Empty"));
    EXPECT_TRUE(ini.SectionExists("Full"));
    EXPECT_FALSE(ini.SectionExists("Missing"));
}

TEST_F(IniFileTest, DeleteKeyRemovesOnlyThatKey)
{
    WriteFile("[S]\na=1\nb=2\n");
    TIniFile ini(Path());
    ini.DeleteKey("s", "A");
    EXPECT_EQ(ReadFile(), QByteArray("[S]\r\nb=2\r\n"));
}

TEST_F(IniFileTest, IntegerAndBooleanTexts)
{
    struct Row
    {
        const char *Case;
        const char *Text; // nullptr: key absent
        qint32 Expected;
    };
    // The value -99 is the default handed to ReadInteger, so it marks a refused text. Hex digits
    // fill all 32 bits including the sign, which makes $FFFFFFFF -1, while decimal 2147483648 is
    // one past the largest value and is refused. The smallest value is written as a difference
    // because 2147483648 does not fit an int literal.
    const Row rows[] = {
        {"decimal", "123", 123},
        {"negative", "-45", -45},
        {"plus sign", "+7", 7},
        {"dollar hex", "$FF", 255},
        {"0x hex", "0x1f", 31},
        {"upper case 0X hex", "0X10", 16},
        {"all bits in hex", "$FFFFFFFF", -1},
        {"smallest", "-2147483648", -2147483647 - 1},
        {"largest", "2147483647", 2147483647},
        {"beyond the range", "2147483648", -99},
        {"hex beyond 32 bits", "$100000000", -99},
        {"bare 0x", "0x", -99},
        {"bare dollar", "$", -99},
        {"word", "abc", -99},
        {"trailing junk", "12abc", -99},
        {"float", "1.5", -99},
        {"empty", "", -99},
        {"absent", nullptr, -99},
    };
    // Each case name serves as a key, with blanks turned into underscores; the row with nullptr
    // writes no line at all.
    QByteArray text = "[N]\n";
    for (const Row &row : rows)
        if (row.Text != nullptr)
            text += QByteArray(row.Case).replace(' ', '_') + '=' + row.Text + '\n';
    WriteFile(text);
    TIniFile ini(Path());
    for (const Row &row : rows)
        EXPECT_EQ(
            ini.ReadInteger("N", QString::fromLatin1(QByteArray(row.Case).replace(' ', '_')), -99),
            row.Expected)
            << row.Case;

    ini.WriteInteger("W", "neg", -16777211);
    EXPECT_EQ(ini.ReadString("W", "neg", ""), "-16777211");
    // Booleans are stored as 1 and 0 and read by the integer rules, which is why 0x1 further down
    // counts as true.
    ini.WriteBool("W", "on", true);
    ini.WriteBool("W", "off", false);
    EXPECT_EQ(ini.ReadString("W", "on", ""), "1");
    EXPECT_TRUE(ini.ReadBool("W", "on", false));
    EXPECT_FALSE(ini.ReadBool("W", "off", true));
    ini.WriteString("W", "word", "yes");
    EXPECT_FALSE(ini.ReadBool("W", "word", false)); // not an integer: the default
    EXPECT_TRUE(ini.ReadBool("W", "word", true));
    ini.WriteString("W", "hex", "0x1");
    EXPECT_TRUE(ini.ReadBool("W", "hex", false));
}

TEST_F(IniFileTest, ValueReadsBackWithAtMost2047Characters)
{
    TIniFile ini(Path());
    const QString longValue(5000, u'v');
    ini.WriteString("S", "long", longValue);
    // The cut to 2047 characters is made on reading and applies to stored values only: the default
    // of 5000 characters below comes back whole.
    EXPECT_EQ(ini.ReadString("S", "long", ""), QString(2047, u'v'));
    EXPECT_TRUE(ReadFile().contains(QByteArray(5000, 'v'))); // the file keeps it whole
    EXPECT_EQ(ini.ReadString("S", "missing", longValue), longValue);
}

TEST_F(IniFileTest, LineBreaksInsideAValueCannotAddKeysOrSections)
{
    TIniFile ini(Path());
    // CR and LF each become one blank, so the first break leaves two blanks and the second leaves
    // one.
    ini.WriteString("S", "k", "one\r\n[Evil]\nInjected=1");
    EXPECT_FALSE(ini.SectionExists("Evil"));
    EXPECT_EQ(ini.ReadString("S", "k", ""), "one  [Evil] Injected=1");
}

TEST_F(IniFileTest, TextIsUtf8AndBrokenBytesDoNotHurt)
{
    TIniFile ini(Path());
    ini.WriteString("Schrift", "Name", QStringLiteral("Déjà Vu Sans ☺"));
    EXPECT_TRUE(ReadFile().contains("Name=D\xC3\xA9j\xC3\xA0 Vu Sans \xE2\x98\xBA"));

    // The file changes behind the live object, and the next read must see the new text. Broken
    // bytes in one value may neither hide the key after it nor make their own value empty.
    WriteFile("[S]\nbad=\xFF\xFE\xC3\nk=ok\n");
    EXPECT_EQ(ini.ReadString("S", "k", ""), "ok");
    EXPECT_FALSE(ini.ReadString("S", "bad", "").isEmpty());
}

TEST_F(IniFileTest, FailedWriteRaisesUnableToWriteAndKeepsTheFile)
{
    const QString noFolder = Path("missing/folder/test.ini");
    TIniFile inMissingFolder(noFolder);
    try {
        inMissingFolder.WriteString("S", "k", "v");
        FAIL() << "no error";
    } catch (const EIniFileError &error) {
        EXPECT_EQ(error.Message(), "Unable to write to " + noFolder);
    }

    // A folder stands where the file should be: reading falls back to the default, writing raises.
    ASSERT_TRUE(QDir(FDir.path()).mkdir("folder.ini"));
    TIniFile onFolder(Path("folder.ini"));
    EXPECT_EQ(onFolder.ReadString("S", "k", "default"), "default");
    EXPECT_THROW(onFolder.WriteString("S", "k", "v"), EIniFileError);
}

// A full disk (the window-state file, the master file's store, the options
// file): the write raises and the file keeps its old text, not an empty one.
TEST_F(IniFileTest, AFullDiskRaisesAndKeepsTheOldText)
{
    const TFullDisk disk;
    const QString path = disk.Path() + QStringLiteral("VaziVazor-formstate.ini");
    TIniFile ini(path);
    // This write has to succeed before the disk is filled, so that there is an old text to keep.
    ini.WriteInteger("MainFormState", "Left", 10);
    const QByteArray old = ReadIniFile(path);
    ASSERT_FALSE(old.isEmpty());
    disk.Fill();
    try {
        ini.WriteInteger("MainFormState", "Left", 20);
        FAIL() << "no error";
    } catch (const EIniFileError &error) {
        EXPECT_EQ(error.Message(), "Unable to write to " + path);
    }
    EXPECT_EQ(ReadIniFile(path), old);
    // A temporary file left over from the failed save would show up in this list.
    EXPECT_EQ(disk.Names(), QStringList{QStringLiteral("VaziVazor-formstate.ini")});
}

// What is no regular file reads as empty at once and is never written over.
TEST_F(IniFileTest, AFifoOrEndlessDeviceReadsAsEmptyAndIsKept)
{
    // Opening a FIFO without a writer can block and /dev/zero has no end, so it is part of the
    // check that the reads below return at all.
    const QString fifo = Path("fifo.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = Path("zero.ini");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    for (const QString &path : {fifo, zero}) {
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("S", "k", "default"), "default");
        EXPECT_THROW(ini.WriteString("S", "k", "v"), EIniFileError);
    }
    // A save that put a new file in place of the path would have turned the link into a regular
    // file.
    EXPECT_TRUE(QFileInfo(zero).isSymLink());
}

// Updates nest: the inner EndUpdate writes nothing, and the bare LF line ends still on disk prove
// that the file was not touched. Only the outer EndUpdate saves, with both changes at once.
// CancelUpdate drops the pending erase, after which reads show the saved text again.
TEST_F(IniFileTest, UpdateWritesOnceAtTheEndOrNotAtAll)
{
    WriteFile("[S]\nk=old\n");
    TIniFile ini(Path());
    ini.BeginUpdate();
    ini.WriteString("S", "k", "new");
    ini.BeginUpdate();
    ini.WriteString("S", "n", "1");
    ini.EndUpdate();
    EXPECT_EQ(ini.ReadString("S", "k", ""), "new"); // reads see the pending change
    EXPECT_EQ(ReadFile(), QByteArray("[S]\nk=old\n"));
    ini.EndUpdate();
    EXPECT_EQ(ReadFile(), QByteArray("[S]\r\nk=new\r\nn=1\r\n"));

    ini.BeginUpdate();
    ini.EraseSection("S");
    ini.CancelUpdate();
    EXPECT_EQ(ini.ReadString("S", "k", ""), "new");
    EXPECT_EQ(ReadFile(), QByteArray("[S]\r\nk=new\r\nn=1\r\n"));
}

TEST_F(IniFileTest, UpdateWithoutChangesCreatesNoFile)
{
    TIniFile ini(Path());
    ini.BeginUpdate();
    EXPECT_EQ(ini.ReadString("S", "k", "d"), "d");
    // Erasing a section that is not there is no change, so EndUpdate has nothing to save.
    ini.EraseSection("S");
    ini.EndUpdate();
    EXPECT_FALSE(QFile::exists(Path()));
}

TEST_F(IniFileTest, UpdateOnAnUnwritableFileRaisesAtTheEnd)
{
    TIniFile ini(Path("missing/test.ini"));
    ini.BeginUpdate();
    // Inside an update the write only records the change, so the missing folder is first noticed
    // at EndUpdate and the error has to be caught there.
    ini.WriteString("S", "k", "v");
    EXPECT_THROW(ini.EndUpdate(), EIniFileError);
}

} // namespace

TEST_F(IniFileTest, LinesEndInCrLfLfOrCrAlone)
{
    struct TCase
    {
        const char *Name;
        QByteArray Text;
    };
    // A lone CR ends a line, and CRLF counts as one end. In "A=1\n\rB=2" the LF ends A and the CR
    // ends an empty line; in "A=1\r\r\nB=2" the first CR ends A and the CRLF ends the empty line.
    // So all three texts hold the same lines and must be saved as the same bytes.
    const TCase cases[] = {
        {"CrAlone", "[Main]\rA=1\r\rB=2\r"},
        {"Mixed", "[Main]\r\nA=1\n\rB=2"},
        {"CrBeforeCrLf", "[Main]\rA=1\r\r\nB=2\r\n"},
    };
    for (const TCase &row : cases) {
        WriteFile(row.Text);
        TIniFile ini(Path());
        EXPECT_EQ(ini.ReadString("Main", "A", "?"), "1") << row.Name;
        EXPECT_EQ(ini.ReadString("Main", "B", "?"), "2") << row.Name;
        ini.WriteString("Main", "C", "3");
        EXPECT_EQ(ReadFile(), QByteArray("[Main]\r\nA=1\r\n\r\nB=2\r\nC=3\r\n")) << row.Name;
    }
}

TEST_F(IniFileTest, Utf16FileIsReadAndWrittenBackAsUtf8)
{
    const QString text = QStringLiteral("[Main]\r\nName=D\u00e9j\u00e0 \u263a\r\n");
    for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        // The mark at the start tells the reader the byte order. The saved file has none, as it is
        // UTF-8 by then.
        QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
        WriteFile(encoder.encode(text));
        TIniFile ini(Path());
        EXPECT_EQ(ini.ReadString("Main", "Name", "?"), QStringLiteral("D\u00e9j\u00e0 \u263a"));
        ini.WriteString("Main", "B", "2");
        EXPECT_EQ(ReadFile(),
                  QByteArray("[Main]\r\nName=D\xC3\xA9j\xC3\xA0 \xE2\x98\xBA\r\nB=2\r\n"));
    }
}

TEST_F(IniFileTest, LinesThatAreNotUtf8AreWrittenBackByteForByte)
{
    WriteFile("; caf\xE9 (Latin-1)\n[Main]\nA=1\nName=M\xFCller\n[Other]\nk=\xFF\xFE\xC3\n");
    TIniFile ini(Path());
    ini.WriteString("Main", "A", "2");
    EXPECT_EQ(ReadFile(), QByteArray("; caf\xE9 (Latin-1)\r\n[Main]\r\nA=2\r\nName=M\xFCller\r\n"
                                     "[Other]\r\nk=\xFF\xFE\xC3\r\n"));
    // Only a line whose own value is written becomes UTF-8. The change to A above left the single
    // byte FC in Name as it was; writing Name replaces it with C3 BC.
    ini.WriteString("Main", "Name", QStringLiteral("M\u00fcller"));
    EXPECT_TRUE(ReadFile().contains("\r\nName=M\xC3\xBCller\r\n"));
}

TEST_F(IniFileTest, AFirstLineThatLooksLikeAByteOrderMarkKeepsTheFileUtf8)
{
    // Behind the UTF-8 mark, bytes that would read as a UTF-16 or a second
    // UTF-8 mark once the first mark is gone.
    for (const QByteArray &start :
         {QByteArray("\xFE\xFF"), QByteArray("\xFF\xFE"), QByteArray("\xEF\xBB\xBF")}) {
        WriteFile("\xEF\xBB\xBF" + start + "x\r\n[Main]\r\nA=1\r\n");
        TIniFile ini(Path());
        ini.WriteString("Main", "B", "2");
        // A second object has to work out the encoding from the saved bytes. Had the save dropped
        // the leading mark, the bytes in start would come first and could be taken for a mark
        // themselves.
        TIniFile again(Path());
        EXPECT_EQ(again.ReadString("Main", "A", "?"), "1") << start.toHex().constData();
        EXPECT_EQ(again.ReadString("Main", "B", "?"), "2") << start.toHex().constData();
        EXPECT_EQ(ReadFile(), "\xEF\xBB\xBF" + start + "x\r\n[Main]\r\nA=1\r\nB=2\r\n");
    }
}

// Every third [Dup] is followed by a [Keep] section, so the 3000 sections to erase lie between
// 1000 that must survive byte for byte; kept collects those as the expected file.
TEST_F(IniFileTest, ManyDuplicateSectionsAndKeysAreAllErased)
{
    QByteArray text;
    QByteArray kept;
    for (int i = 0; i < 3000; ++i) {
        text += "[Dup]\r\nk=" + QByteArray::number(i) + "\r\n";
        if (i % 3 == 0) {
            const QByteArray other = "[Keep" + QByteArray::number(i) +
                                     "]\r\nk=" + QByteArray::number(i) + "\r\nk=again\r\n";
            text += other;
            kept += other;
        }
    }
    WriteFile(text);
    TIniFile ini(Path());
    ini.EraseSection("dup");
    EXPECT_EQ(ReadFile(), kept);

    // Both k lines go, not just the first one that reads would use. The bare header stays, with
    // [Keep3] right behind it.
    ini.DeleteKey("Keep0", "K");
    EXPECT_TRUE(ReadFile().startsWith("[Keep0]\r\n[Keep3]\r\nk=3\r\nk=again\r\n"));
}
