// An independent reading: the cards go through python3-vobject (tests/tools/
// vcard_dump.py), and what it decodes must be the contact's own fields; cards other
// programs write must land in the store as vobject reads them, and come back whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "VCardReaderFixture.h"
#include "VCardWriterFixture.h"
#include "addin/BstrView.h"
#include "contacts/ContactImportSaver.h"
#include "testkit/Store.h"

namespace kelvra::test {
namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr int kVobjectMissing = 77;

// One property as the dump prints it: its fields are contact properties by name, or
// literal text after "=".
struct Row {
  const char* name;
  const char* types;
  std::vector<const char*> fields;
  char joiner = ';';
};

std::string Escape(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

class VCardWriterVobjectTest : public VCardWriterTest {
 protected:
  void SetUp() override {
    VCardWriterTest::SetUp();
    if (access(kPython, X_OK) != 0) GTEST_SKIP() << kPython << " is missing: no vobject check";
  }

  // What vcard_dump.py prints for the card, one row a line.
  std::vector<std::string> Dump(const std::string& card) {
    Temp().write("card.vcf", card);
    const std::string command = std::string(kPython) +
                                " " KELVRA_SOURCE_DIR "/tests/tools/vcard_dump.py " +
                                Temp().linuxPath("card.vcf") + " 2>" + Temp().linuxPath("dump.err");
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, n);
    const int status = pclose(pipe.release());
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    EXPECT_TRUE(m_status == 0 || m_status == kVobjectMissing) << Temp().read("dump.err");
    std::vector<std::string> rows;
    for (size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos;
         start = end + 1)
      rows.push_back(output.substr(start, end - start));
    return rows;
  }

  bool VobjectMissing() const { return m_status == kVobjectMissing; }
  // The exit status of the last Dump.
  int Status() const { return m_status; }

  // The rows the contact's fields give. Structured fields lose their ";" to ",", as
  // the format asks; in 3.0 the line ends of the notes come back as LF.
  std::vector<std::string> Expected(const std::string& contactName, const std::vector<Row>& rows,
                                    int format) {
    const kelvra::store::ItemPtr item = testkit::FindItem("Personal Folders/Contacts", contactName);
    EXPECT_NE(item, nullptr) << contactName;
    std::vector<std::string> expected;
    for (const Row& row : rows) {
      std::string value;
      for (size_t i = 0; i < row.fields.size(); ++i) {
        std::string field = row.fields[i][0] == '=' ? std::string(row.fields[i] + 1)
                                                    : testkit::Text(item, row.fields[i]);
        if (row.fields.size() > 1 && row.joiner == ';') ReplaceAll(field, ";", ",");
        if (format == k30) ReplaceAll(field, "\r\n", "\n");
        // A formatted name skips the empty parts.
        if (row.joiner == ' ' && field.empty()) continue;
        if (i > 0 && !(row.joiner == ' ' && value.empty())) value += row.joiner;
        value += field;
      }
      expected.push_back(std::string(row.name) + "\t" + row.types + "\t" + Escape(value));
    }
    return expected;
  }

  static std::vector<Row> Header(int format) {
    if (format == k21) return {{"VERSION", "", {"=2.1"}}};
    return {{"PRODID", "", {"=-//Ostrane Corporation//Kelvra 1.0//EN"}}, {"VERSION", "", {"=3.0"}}};
  }

  static std::vector<Row> FullContact(int format) {
    std::vector<Row> rows = Header(format);
    const std::vector<Row> body = {
        {"N", "", {"LastName", "FirstName", "MiddleName", "Title", "Suffix"}},
        {"FN", "", {"FirstName", "MiddleName", "LastName", "Suffix"}, ' '},
        {"NICKNAME", "", {"NickName"}},
        {"ORG", "", {"CompanyName", "Department"}},
        {"TITLE", "", {"JobTitle"}},
        {"NOTE", "", {"Body"}},
        {"TEL", "WORK", {"BusinessTelephoneNumber"}},
        {"TEL", "WORK", {"Business2TelephoneNumber"}},
        {"TEL", "WORK,FAX", {"BusinessFaxNumber"}},
        {"TEL", "HOME", {"HomeTelephoneNumber"}},
        {"TEL", "HOME", {"Home2TelephoneNumber"}},
        {"TEL", "HOME,FAX", {"HomeFaxNumber"}},
        {"TEL", "CELL", {"MobileTelephoneNumber"}},
        {"TEL", "CAR", {"CarTelephoneNumber"}},
        {"TEL", "VOICE", {"OtherTelephoneNumber"}},
        {"TEL", "FAX", {"OtherFaxNumber"}},
        {"TEL", "PAGER", {"PagerNumber"}},
        {"TEL", "ISDN", {"ISDNNumber"}},
        {"TEL", "PREF", {"PrimaryTelephoneNumber"}},
        {"TEL", "COMPANYMAIN", {"CompanyMainTelephoneNumber"}},
        {"ADR",
         "WORK",
         {"BusinessAddressPostOfficeBox", "OfficeLocation", "BusinessAddressStreet",
          "BusinessAddressCity", "BusinessAddressState", "BusinessAddressPostalCode",
          "BusinessAddressCountry"}},
        {"ADR",
         "HOME",
         {"HomeAddressPostOfficeBox", "=", "HomeAddressStreet", "HomeAddressCity",
          "HomeAddressState", "HomeAddressPostalCode", "HomeAddressCountry"}},
        {"ADR",
         "POSTAL",
         {"OtherAddressPostOfficeBox", "=", "OtherAddressStreet", "OtherAddressCity",
          "OtherAddressState", "OtherAddressPostalCode", "OtherAddressCountry"}},
        {"URL", "HOME", {"PersonalHomePage"}},
        {"URL", "WORK", {"BusinessHomePage"}},
        {"ROLE", "", {"Profession"}},
        {"BDAY", "", {"=19800102"}},
        {"EMAIL", "PREF,INTERNET", {"Email1Address"}},
        {"EMAIL", "INTERNET", {"=j.mueller@acme.example"}},
        {"EMAIL", "", {"Email3Address"}},
        {"X-OUTL-IMADDRESS", "", {"IMAddress"}},
        {"X-OUTL-MANAGERNAME", "", {"ManagerName"}},
        {"X-OUTL-ASSISTANTNAME", "", {"AssistantName"}},
        {"X-OUTL-SPOUSE", "", {"Spouse"}},
        {"X-OUTL-ANNIVERSARY", "", {"=20050615"}},
        {"X-OUTL-NMSERVER", "", {"NetMeetingServer"}},
        {"X-OUTL-NMALIAS", "", {"NetMeetingAlias"}},
        {"X-OUTL-IFBADDRESS", "", {"InternetFreeBusyAddress"}},
        // vobject reads the 3.0 list as two names (the dump joins them with ";").
        {format == k21 ? "X-OUTL-CATEGORIES" : "CATEGORIES",
         "",
         {format == k21 ? "Categories" : "=Business;Friends"}},
        {"REV", "", {"=20240305T143015"}},
        {format == k21 ? "X-OUTL-CLASS" : "CLASS", "", {"=PRIVATE"}},
    };
    rows.insert(rows.end(), body.begin(), body.end());
    return rows;
  }

  void ExpectDecodesToFields(const std::string& fileAs, const std::string& fullName,
                             const std::vector<Row>& rows, int format) {
    const std::vector<std::string> dump = Dump(Card(fileAs, format));
    if (VobjectMissing()) GTEST_SKIP() << "python3-vobject is not installed: no vobject check";
    EXPECT_EQ(dump, Expected(fullName, rows, format)) << fileAs << " in " << format;
  }

 private:
  int m_status = 0;
};

TEST_F(VCardWriterVobjectTest, TheFullContactReadsBackInUtf8) {
  for (const int format : {k21, k30})
    ExpectDecodesToFields("full", "Dr. J\xC3\xBCrgen K. M\xC3\xBCller Jr.", FullContact(format),
                          format);
}

TEST_F(VCardWriterVobjectTest, TheFullContactReadsBackInWindows1252) {
  UseEncoding("Western European (Windows)");
  for (const int format : {k21, k30})
    ExpectDecodesToFields("full", "Dr. J\xC3\xBCrgen K. M\xC3\xBCller Jr.", FullContact(format),
                          format);
}

TEST_F(VCardWriterVobjectTest, StructuredPartsAndEscapedNotesReadBack) {
  for (const int format : {k21, k30}) {
    std::vector<Row> rows = Header(format);
    rows.insert(rows.end(),
                {
                    {"N", "", {"LastName", "FirstName", "MiddleName", "Title", "Suffix"}},
                    {"FN", "", {"FirstName", "MiddleName", "LastName", "Suffix"}, ' '},
                    {"ORG", "", {"CompanyName", "Department"}},
                    {"NOTE", "", {"Body"}},
                    {"ADR",
                     "WORK",
                     {"=", "=", "BusinessAddressStreet", "BusinessAddressCity", "=", "=", "="}},
                    {"REV", "", {"=20240305T143015"}},
                });
    if (format == k30) {
      // 3.0 keeps a lone CR or LF of the notes only as a line break.
      rows[rows.size() - 3].fields = {"=a,b;c\\d\ne\nf\ng"};
    }
    ExpectDecodesToFields("structured", "Anna, Maria Smith; Jones III", rows, format);
  }
}

TEST_F(VCardWriterVobjectTest, QuotedPrintableLinesJoinBackIntoTheNotes) {
  std::vector<Row> rows = Header(k21);
  rows.insert(rows.end(), {
                              {"N", "", {"LastName", "=", "=", "=", "="}},
                              {"FN", "", {"LastName"}},
                              {"NICKNAME", "", {"NickName"}},
                              {"TITLE", "", {"JobTitle"}},
                              {"NOTE", "", {"Body"}},
                              {"ROLE", "", {"Profession"}},
                              {"REV", "", {"=20240305T143015"}},
                          });
  ExpectDecodesToFields("qp-boundaries", "Boundary", rows, k21);
}

// A 3.0 card must have N and FN, which vobject checks: a contact without a name gets
// an empty N and is known by its company, else its file-as text, else its address.
TEST_F(VCardWriterVobjectTest, ACardWithoutANameStillHasBothNames) {
  struct Case {
    std::string fileAs;
    std::string properties;
    std::string formattedName;
  };
  const std::vector<Case> cases = {
      {"Acme filed", R"("CompanyName": "Acme, Inc.", "Email1Address": "info@acme.example",
                        "Email1AddressType": "SMTP")",
       "Acme, Inc."},
      {"Filed only", R"("Email1Address": "info@acme.example", "Email1AddressType": "SMTP")",
       "Filed only"},
      {"", R"("Email1Address": " ", "Email2Address": "info@acme.example")", "info@acme.example"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.properties);
    LoadContacts(ContactJson(c.fileAs, c.properties));
    const std::vector<std::string> dump = Dump(Card(c.fileAs, k30));
    if (VobjectMissing()) GTEST_SKIP() << "python3-vobject is not installed: no vobject check";
    ASSERT_EQ(Status(), 0);
    const auto row = [&dump](const std::string& name) {
      for (const std::string& line : dump)
        if (line.rfind(name + "\t", 0) == 0) return line;
      return std::string("<none>");
    };
    EXPECT_EQ(row("N"), "N\t\t;;;;");
    EXPECT_EQ(row("FN"), "FN\t\t" + c.formattedName);
  }
}

// A card with FN and no N lands as a contact with only a full name: the person's name
// goes before the company fallback, in both versions.
TEST_F(VCardWriterVobjectTest, AContactKnownOnlyByItsFullNameKeepsIt) {
  LoadContacts(ContactJson("Dawson", R"("FullName": "Frank Dawson", "CompanyName": "Acme")"));
  for (const int format : {k21, k30}) {
    std::vector<Row> rows = Header(format);
    rows.insert(rows.end(), {{"N", "", {"=", "=", "=", "=", "="}},
                             {"FN", "", {"=Frank Dawson"}},
                             {"ORG", "", {format == k30 ? "=Acme" : "=Acme;"}},
                             {"REV", "", {"=20240305T143015"}}});
    ExpectDecodesToFields("Dawson", "Frank Dawson", rows, format);
  }
}

TEST_F(VCardWriterVobjectTest, ThePhotoDecodesToThePictureBytes) {
  const kelvra::store::ItemPtr item = testkit::FindItem("Personal Folders/Contacts", "Pia");
  ASSERT_NE(item, nullptr);
  std::string hex;
  for (const unsigned char byte : item->Attachments().at(1)->bytes) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", byte);
    hex += digits;
  }
  const std::string photo = "=" + hex;
  for (const int format : {k21, k30}) {
    std::vector<Row> rows = Header(format);
    rows.insert(rows.end(), {{"N", "", {"=", "FirstName", "=", "=", "="}},
                             {"FN", "", {"FirstName"}},
                             {"REV", "", {"=20240305T143015"}},
                             {"PHOTO", "JPEG", {photo.c_str()}}});
    ExpectDecodesToFields("photo", "Pia", rows, format);
  }
}

// Where a field of the store finds its value in vobject's reading of a card: the nth
// line of that name, and the field of its structured value (-1: the whole value).
struct Landing {
  const char* property;
  const char* line;
  int occurrence;
  int field;
};

// Cards in the shapes other programs write them, as bytes of the file.
const std::string kAndroid21 =
    "BEGIN:VCARD\r\n"
    "VERSION:2.1\r\n"
    "N;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:=8E=52=93=63;=91=BE=98=59;;;\r\n"
    "FN;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:=8E=52=93=63=20=91=BE=98=59\r\n"
    "TEL;CELL:090-1234-5678\r\n"
    "TEL;HOME:03-1234-5678\r\n"
    "EMAIL;HOME:taro@example.jp\r\n"
    "ADR;HOME;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:;;=93=8C=8B=9E=93=73=8D=60=8B=E6;;;;\r\n"
    "NOTE;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:=95=5C=82=CC=83=81=83=82\r\n"
    "END:VCARD\r\n";

const std::string kAndroid30 =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "N;CHARSET=SHIFT_JIS:\x95\\;\x91\xBE\x98Y;;;\r\n"
    "FN;CHARSET=SHIFT_JIS:\x95\\ \x91\xBE\x98Y\r\n"
    "TEL;TYPE=CELL:090-1234-5678\r\n"
    "EMAIL;TYPE=HOME:taro@example.jp\r\n"
    "ADR;TYPE=HOME;CHARSET=SHIFT_JIS:;;\x93\x8C\x8B\x9E\x93s\x8D`\x8B\xE6;;;;\r\n"
    "END:VCARD\r\n";

const std::string kOutlook21 =
    "BEGIN:VCARD\r\n"
    "VERSION:2.1\r\n"
    "N;LANGUAGE=de;CHARSET=Windows-1252:M\xFCller;J\xFCrgen\r\n"
    "FN;CHARSET=Windows-1252:J\xFCrgen M\xFCller\r\n"
    "ORG;CHARSET=Windows-1252;ENCODING=QUOTED-PRINTABLE:B=E4ckerei Gro=DF;Vertrieb\r\n"
    "TITLE;CHARSET=Windows-1252:Gesch\xE4"
    "ftsf\xFChrer\r\n"
    "TEL;WORK;VOICE:+49 30 1000\r\n"
    "TEL;CELL;VOICE:+49 170 3000\r\n"
    "ADR;WORK;PREF;CHARSET=Windows-1252:;;Hauptstra\xDF"
    "e 1;Berlin;;10115;Deutschland\r\n"
    "LABEL;WORK;PREF;CHARSET=Windows-1252;ENCODING=QUOTED-PRINTABLE:Hauptstra=DFe 1=0D=0A10115 "
    "Berlin\r\n"
    "X-MS-OL-DEFAULT-POSTAL-ADDRESS:2\r\n"
    "URL;WORK:http://www.example.de/\r\n"
    "EMAIL;PREF;INTERNET:juergen@example.de\r\n"
    "X-MS-IMADDRESS:jm@im.example\r\n"
    "X-MS-MANAGER;CHARSET=Windows-1252:Eva Gro\xDF\r\n"
    "X-MS-ASSISTANT:Tom Helper\r\n"
    "X-MS-SPOUSE;N:Maria\r\n"
    "X-MS-ANNIVERSARY:20050615\r\n"
    "BDAY:19800102\r\n"
    "REV:20240305T143015Z\r\n"
    "END:VCARD\r\n";

const std::string kKde30 =
    "BEGIN:VCARD\r\n"
    "N:M\xC3\r\n"
    " \xBCller;J\xC3\xBCrgen;;;\r\n"
    "FN:J\xC3\xBCrgen M\xC3\xBC\r\n"
    " ller\r\n"
    "EMAIL;TYPE=PREF:juergen@kde.example\r\n"
    "TEL;TYPE=HOME:+49 30 2000\r\n"
    "NOTE:Erste Zeile\\nZweite\\, mit Komma\r\n"
    "ORG:KDE e.V.\r\n"
    "UID:b2d1c0a3\r\n"
    "VERSION:3.0\r\n"
    "END:VCARD\r\n";

const std::string kApple30 =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "PRODID:-//Apple Inc.//macOS 14.0//EN\r\n"
    "N:Appleseed;Johnny;;;\r\n"
    "FN:Johnny Appleseed\r\n"
    "ORG:Example Fruit Inc.;\r\n"
    "EMAIL;type=INTERNET;type=WORK;type=pref:johnny@example.com\r\n"
    "TEL;type=CELL;type=VOICE;type=pref:+1 408 555 0100\r\n"
    "item1.ADR;type=WORK;type=pref:;;1 Orchard Loop;Cupertino;CA;95014;USA\r\n"
    "item1.X-ABADR:us\r\n"
    "item2.URL;type=pref:http\\://www.example.com\r\n"
    "item2.X-ABLabel:_$!<HomePage>!$_\r\n"
    "item3.URL:https\\://blog.example.com/johnny\r\n"
    "item3.X-ABLabel:blog\r\n"
    "END:VCARD\r\n";

const std::string kGoogle30 =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "FN:Grace Hopper\r\n"
    "N:Hopper;Grace;Brewster;;\r\n"
    "EMAIL;TYPE=INTERNET;TYPE=HOME:grace@example.org\r\n"
    "TEL;TYPE=CELL:+1 202 555 0199\r\n"
    "ADR;TYPE=HOME:;;1 Navy Way;Arlington;VA;22201;US\r\n"
    "item1.URL:http\\://www.example.org/grace\r\n"
    "item1.X-ABLabel:PROFILE\r\n"
    "NOTE:Wrote the first compiler\\, A-0.\r\n"
    "CATEGORIES:myContacts\r\n"
    "END:VCARD\r\n";

const std::string kQuoted30 =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "N:Doe;Jane;;;\r\n"
    "FN:Jane Doe\r\n"
    "TEL;TYPE=\"COMMA,SEPARATED:INSIDE.DQUOTE\",PREF:+1 555 0100\r\n"
    "ADR;TYPE=HOME;GEO=\"geo:52.5,13.4\";LABEL=\"Hauptstr. 1:Berlin\":;;Hauptstr. "
    "1;Berlin;;10115;Germany\r\n"
    "EMAIL;TYPE=INTE\r\n"
    " RNET,WORK:jane@example.com\r\n"
    "TEL;TYPE=WO\r\n"
    " RK:+1 555 0111\r\n"
    "END:VCARD\r\n";

// A card of another program is imported into an empty Contacts folder through the
// import run's saver; what landed is compared with vobject's reading of the same file,
// and its export in 2.1 and 3.0, read back by vobject, must hold every landed value.
class VCardImportVobjectTest : public VCardWriterVobjectTest {
 protected:
  void ExpectLandsAsVobjectReadsIt(const std::string& bytes, const std::vector<Landing>& landings) {
    const std::vector<std::string> source = Dump(bytes);
    if (VobjectMissing()) GTEST_SKIP() << "python3-vobject is not installed: no vobject check";
    ASSERT_EQ(Status(), 0);
    const kelvra::store::ItemPtr item = Import(bytes);
    ASSERT_NE(item, nullptr);
    const bool v30 = bytes.find("\r\nVERSION:3.0\r\n") != std::string::npos;
    for (const Landing& landing : landings) {
      std::string vobject = VobjectValue(source, landing);
      // vobject leaves the escaped colon of a 3.0 value as it stands in the line.
      if (v30) ReplaceAll(vobject, "\\\\:", ":");
      EXPECT_EQ(Dumped(testkit::Text(item, landing.property), v30), vobject) << landing.property;
    }
    ExpectExportKeepsEveryValue(item, landings);
  }

  // The dump's rows of the landed contact's export hold each landed value.
  void ExpectExportKeepsEveryValue(const kelvra::store::ItemPtr& item,
                                   const std::vector<Landing>& landings) {
    for (const int format : {k21, k30}) {
      const std::vector<std::string> dump = Dump(Card(testkit::Text(item, "FileAs"), format));
      ASSERT_EQ(Status(), 0) << format;
      std::vector<std::string> values;
      for (const std::string& row : dump) {
        const std::string value = row.substr(row.find('\t', row.find('\t') + 1) + 1);
        values.push_back(value);
        for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
          end = value.find(';', start);
          values.push_back(value.substr(start, end - start));
        }
      }
      for (const Landing& landing : landings) {
        const std::string value = Dumped(testkit::Text(item, landing.property), format == k30);
        EXPECT_NE(std::find(values.begin(), values.end(), value), values.end())
            << landing.property << " = " << value << " in " << format;
      }
    }
  }

  std::string ExportedRow(const std::string& name, int format) {
    const kelvra::store::ItemPtr item = testkit::FindItem("Personal Folders/Contacts", m_fullName);
    for (const std::string& row : Dump(Card(testkit::Text(item, "FileAs"), format)))
      if (row.rfind(name + "\t", 0) == 0) return row;
    return "<none>";
  }

 private:
  kelvra::store::ItemPtr Import(const std::string& bytes) {
    LoadContacts("");
    RecordingImport reader;
    reader.SetOutlookVersion(14);
    EXPECT_EQ(reader.ParseBytes(bytes.data(), bytes.size()), 0);
    EXPECT_EQ(reader.cards.size(), 1u);
    ContactImportSaver saver;
    ContactImportCounts counts;
    ContactImportChoices choices;
    choices.folder = Application()->GetSession()->GetDefaultFolder(Outlook::olFolderContacts);
    saver.Begin(choices, 14, &counts);
    for (const ParsedCard& card : reader.cards) EXPECT_EQ(saver.SaveContact(card), 0);
    saver.End();
    EXPECT_EQ(counts.imported, 1);
    // The reader set the converter's current charset; the export writes UTF-8.
    UseEncoding("UTF-8");
    Outlook::_ContactItemPtr contact = choices.folder->GetItems()->Item(_variant_t(1L));
    m_fullName = testkit::Utf8(std::u16string(BstrView(contact->GetFullName())));
    return testkit::FindItem("Personal Folders/Contacts", m_fullName);
  }

  // A text as the dump prints it; 3.0 gives line breaks back as LF.
  static std::string Dumped(std::string text, bool v30) {
    if (v30) ReplaceAll(text, "\r\n", "\n");
    return Escape(text);
  }

  static std::string VobjectValue(const std::vector<std::string>& dump, const Landing& landing) {
    int seen = 0;
    for (const std::string& row : dump) {
      const size_t tab = row.find('\t');
      if (row.compare(0, tab, landing.line) != 0 || seen++ < landing.occurrence) continue;
      const std::string value = row.substr(row.find('\t', tab + 1) + 1);
      if (landing.field < 0) return value;
      size_t start = 0;
      for (int i = 0; i < landing.field && start != std::string::npos; ++i) {
        start = value.find(';', start);
        if (start != std::string::npos) ++start;
      }
      if (start == std::string::npos) return "";
      return value.substr(start, value.find(';', start) - start);
    }
    return "<no " + std::string(landing.line) + ">";
  }

  std::string m_fullName;
};

// 2.1 bare types (TEL;CELL) are read by vobject's line reader, which the dump uses for
// 2.1: its card reading would take them for no types at all. Where the card's N and FN
// order the name differently, Outlook composes the full name from the parts, given
// name first, as it always does: the FN is then no field of its own.
TEST_F(VCardImportVobjectTest, AnAndroidShiftJisCardIn21) {
  ExpectLandsAsVobjectReadsIt(kAndroid21, {{"LastName", "N", 0, 0},
                                           {"FirstName", "N", 0, 1},

                                           {"MobileTelephoneNumber", "TEL", 0, -1},
                                           {"HomeTelephoneNumber", "TEL", 1, -1},
                                           {"Email1Address", "EMAIL", 0, -1},
                                           {"HomeAddressStreet", "ADR", 0, 2},
                                           {"Body", "NOTE", 0, -1}});
}

TEST_F(VCardImportVobjectTest, AnAndroidShiftJisCardIn30) {
  ExpectLandsAsVobjectReadsIt(kAndroid30, {{"LastName", "N", 0, 0},
                                           {"FirstName", "N", 0, 1},

                                           {"MobileTelephoneNumber", "TEL", 0, -1},
                                           {"Email1Address", "EMAIL", 0, -1},
                                           {"HomeAddressStreet", "ADR", 0, 2}});
}

TEST_F(VCardImportVobjectTest, AnOutlookExportInWindows1252WithItsOwnNames) {
  ExpectLandsAsVobjectReadsIt(kOutlook21, {{"LastName", "N", 0, 0},
                                           {"FirstName", "N", 0, 1},
                                           {"FullName", "FN", 0, -1},
                                           {"CompanyName", "ORG", 0, 0},
                                           {"Department", "ORG", 0, 1},
                                           {"JobTitle", "TITLE", 0, -1},
                                           {"BusinessTelephoneNumber", "TEL", 0, -1},
                                           {"MobileTelephoneNumber", "TEL", 1, -1},
                                           {"BusinessAddressStreet", "ADR", 0, 2},
                                           {"BusinessAddressCity", "ADR", 0, 3},
                                           {"BusinessAddressPostalCode", "ADR", 0, 5},
                                           {"BusinessAddressCountry", "ADR", 0, 6},
                                           {"BusinessHomePage", "URL", 0, -1},
                                           {"Email1Address", "EMAIL", 0, -1},
                                           {"IMAddress", "X-MS-IMADDRESS", 0, -1},
                                           {"ManagerName", "X-MS-MANAGER", 0, -1},
                                           {"AssistantName", "X-MS-ASSISTANT", 0, -1},
                                           {"Spouse", "X-MS-SPOUSE", 0, -1}});
  // The dates have no text view in the store: they must come back as the card gave them.
  for (const int format : {k21, k30}) {
    EXPECT_EQ(ExportedRow("BDAY", format), "BDAY\t\t19800102");
    EXPECT_EQ(ExportedRow("X-OUTL-ANNIVERSARY", format), "X-OUTL-ANNIVERSARY\t\t20050615");
  }
}

TEST_F(VCardImportVobjectTest, AKdeCardWithItsVersionLastAndFoldsInsideCharacters) {
  ExpectLandsAsVobjectReadsIt(kKde30, {{"LastName", "N", 0, 0},
                                       {"FirstName", "N", 0, 1},
                                       {"FullName", "FN", 0, -1},
                                       {"Email1Address", "EMAIL", 0, -1},
                                       {"HomeTelephoneNumber", "TEL", 0, -1},
                                       {"Body", "NOTE", 0, -1},
                                       {"CompanyName", "ORG", 0, -1}});
}

TEST_F(VCardImportVobjectTest, AnAppleCardWithGroupsAndEscapedColons) {
  ExpectLandsAsVobjectReadsIt(kApple30, {{"LastName", "N", 0, 0},
                                         {"FirstName", "N", 0, 1},
                                         {"FullName", "FN", 0, -1},
                                         {"CompanyName", "ORG", 0, -1},
                                         {"Email1Address", "EMAIL", 0, -1},
                                         {"MobileTelephoneNumber", "TEL", 0, -1},
                                         {"PrimaryTelephoneNumber", "TEL", 0, -1},
                                         {"BusinessAddressStreet", "ADR", 0, 2},
                                         {"BusinessAddressCity", "ADR", 0, 3},
                                         {"BusinessAddressState", "ADR", 0, 4},
                                         {"BusinessAddressPostalCode", "ADR", 0, 5},
                                         {"BusinessAddressCountry", "ADR", 0, 6},
                                         {"BusinessHomePage", "URL", 0, -1},
                                         {"PersonalHomePage", "URL", 1, -1}});
}

TEST_F(VCardImportVobjectTest, AGoogleCard) {
  ExpectLandsAsVobjectReadsIt(kGoogle30, {{"LastName", "N", 0, 0},
                                          {"FirstName", "N", 0, 1},
                                          {"MiddleName", "N", 0, 2},

                                          {"Email1Address", "EMAIL", 0, -1},
                                          {"MobileTelephoneNumber", "TEL", 0, -1},
                                          {"HomeAddressStreet", "ADR", 0, 2},
                                          {"HomeAddressCity", "ADR", 0, 3},
                                          {"HomeAddressState", "ADR", 0, 4},
                                          {"HomeAddressPostalCode", "ADR", 0, 5},
                                          {"HomeAddressCountry", "ADR", 0, 6},
                                          {"BusinessHomePage", "URL", 0, -1},
                                          {"Body", "NOTE", 0, -1},
                                          {"Categories", "CATEGORIES", 0, -1}});
}

TEST_F(VCardImportVobjectTest, QuotedParametersAndAFoldInsideTheParameters) {
  ExpectLandsAsVobjectReadsIt(kQuoted30, {{"LastName", "N", 0, 0},
                                          {"FirstName", "N", 0, 1},
                                          {"FullName", "FN", 0, -1},
                                          {"PrimaryTelephoneNumber", "TEL", 0, -1},
                                          {"BusinessTelephoneNumber", "TEL", 1, -1},
                                          {"HomeAddressStreet", "ADR", 0, 2},
                                          {"HomeAddressCity", "ADR", 0, 3},
                                          {"HomeAddressPostalCode", "ADR", 0, 5},
                                          {"HomeAddressCountry", "ADR", 0, 6},
                                          {"Email1Address", "EMAIL", 0, -1}});
}

}  // namespace
}  // namespace kelvra::test
