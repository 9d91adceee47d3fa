#include "contacts/CvCardImport.h"

#include <algorithm>
#include <unordered_map>

#include "addin/AsciiText.h"
#include "addin/BstrView.h"
#include "addin/CLang.h"
#include "addin/CLogTimer.h"
#include "addin/ReadWholeFile.h"
#include "addin/TakePhysicalLine.h"
#include "contacts/DovantCharConverter.h"
#include "contacts/VCardReaderDecoder.h"
#include "win32/windows.h"

namespace {

std::string_view Unquoted(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text.remove_prefix(1);
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

CvCardImport::CvCardImport() = default;
CvCardImport::~CvCardImport() = default;

// ---------------------------------------------------------------------------------------
// The file text

bool CvCardImport::_ReadFile(HANDLE file, const char* fileName) {
  _LoadText(std::string(), nullptr);
  std::string bytes;
  const bool read = ReadWholeFile(file, kMaxFileSize, bytes);
  if (read) {
    _LoadText(std::move(bytes), fileName);
  } else {
    const DWORD error = GetLastError();  // the caller reports it
    g_LogTimer.Err("CvCardImport::_ReadFile", static_cast<int>(error), "File(%s) cannot be read",
                   fileName ? fileName : "");
    SetLastError(error);
  }
  return read;
}

void CvCardImport::LoadBytes(const void* data, std::size_t size, const char* fileName) {
  _LoadText(size ? std::string(static_cast<const char*>(data), size) : std::string(), fileName);
}

void CvCardImport::_LoadText(std::string bytes, const char* fileName) {
  VCardReaderDecoder::Result decoded = VCardReaderDecoder::Decode(std::move(bytes));
  VCardReaderDecoder::LogNuls(decoded, "CvCardImport::_ReadFile", fileName);
  // A swap, so that the text read before is given back with the result, never kept.
  m_text.swap(decoded.text);
  m_converted = decoded.converted;
  m_fileName = fileName ? fileName : "";
  m_unknownCharsets.Forget();
  m_charsetSet = false;
  m_cursor = 0;
  m_lineStart = 0;
}

int CvCardImport::ParseBytes(const void* data, std::size_t size) {
  LoadBytes(data, size, nullptr);
  return ParseCards();
}

// ---------------------------------------------------------------------------------------
// Lines and properties

bool CvCardImport::_NextLine() {
  m_lineStart = m_cursor;
  while (m_cursor < m_text.size() && m_text[m_cursor] == ' ') ++m_cursor;
  return _ReadRawLine();
}

bool CvCardImport::_ReadRawLine() {
  if (m_cursor >= m_text.size()) return false;
  const char* cursor = m_text.data() + m_cursor;
  m_line = TakePhysicalLine(cursor, m_text.data() + m_text.size());
  m_cursor = static_cast<std::size_t>(cursor - m_text.data());
  return true;
}

bool CvCardImport::_NextProperty() {
  while (_NextLine()) {
    if (m_version == kVCard30) _UnfoldParameters();
    std::size_t separator = 0;
    while (separator < m_line.size() && m_line[separator] != ':' && m_line[separator] != ';')
      ++separator;
    if (separator == m_line.size()) continue;
    std::string_view name(m_line.data(), separator);
    const std::size_t dot = name.find('.');
    if (dot != std::string_view::npos) name.remove_prefix(dot + 1);
    m_name = AsciiText::Uppercase(std::string(name));
    m_pos = separator;
    std::string charset = _ParseCharset();
    // Most properties of a card name the same charset: it is looked up once for them.
    if (!m_charsetSet || charset != m_charset) {
      m_codePage = g_CharConverter->SetCurrentByCharset(charset.c_str());
      m_charset = std::move(charset);
      m_charsetSet = true;
    }
    return true;
  }
  return false;
}

bool CvCardImport::_FoldFollows() const {
  return m_cursor < m_text.size() && (m_text[m_cursor] == ' ' || m_text[m_cursor] == '\t');
}

std::size_t CvCardImport::_ParameterEnd(const std::string& line, std::size_t pos) {
  // Every property line passes here: one look at each character, no search per character.
  for (; pos < line.size(); ++pos) {
    const char c = line[pos];
    if (c == ';' || c == ':') return pos;
    if (c != '"') continue;
    const std::size_t close = line.find('"', pos + 1);
    if (close != std::string::npos) pos = close;
  }
  return std::string::npos;
}

bool CvCardImport::_HasValue(const std::string& line) {
  std::size_t pos = 0;
  while ((pos = _ParameterEnd(line, pos)) != std::string::npos && line[pos] != ':') ++pos;
  return pos != std::string::npos;
}

void CvCardImport::_UnfoldParameters() {
  // A 3.0 line may be folded anywhere, inside its name and parameters too; the value's
  // own continuation lines are joined when the value is read.
  if (!_FoldFollows() || _HasValue(m_line)) return;
  std::string line = std::move(m_line);
  do {
    ++m_cursor;
    _ReadRawLine();
    line += m_line;
  } while (_FoldFollows() && !_HasValue(line));
  m_line = std::move(line);
}

std::string CvCardImport::_ParseCharset() {
  for (std::size_t start = m_pos; start < m_line.size() && m_line[start] == ';';) {
    std::size_t end = _ParameterEnd(m_line, start + 1);
    if (end == std::string::npos) end = m_line.size();
    const std::string_view parameter(m_line.data() + start + 1, end - start - 1);
    const std::size_t equals = parameter.find('=');
    if (equals != std::string_view::npos && equals >= 7 &&
        AsciiText::Trim(parameter.substr(0, equals), AsciiText::kWhiteSpace) == "CHARSET") {
      std::string charset(
          Unquoted(AsciiText::Trim(parameter.substr(equals + 1), AsciiText::kWhiteSpace)));
      m_line.erase(start, end - start);
      return charset;
    }
    start = end;
  }
  return std::string();
}

bool CvCardImport::_RestStartsWith(const char* text) const {
  return AsciiText::IStartsWith(std::string_view(m_line).substr(m_pos), text);
}

bool CvCardImport::_IsBeginProperty() const {
  return m_name == "BEGIN" && _RestStartsWith(":VCARD");
}

bool CvCardImport::_IsBegin() {
  while (_NextProperty()) {
    if (_IsBeginProperty()) return true;
  }
  return false;
}

int CvCardImport::_CardVersion() const {
  // No place is fixed for VERSION (some address books write it last), and it decides how
  // every property before it unfolds and unescapes: it is looked for first.
  for (std::size_t at = m_cursor; at < m_text.size();) {
    const std::size_t end = std::min(m_text.find('\n', at), m_text.size());
    // Leading blanks are skipped as the lines are read.
    while (at < end && m_text[at] == ' ') ++at;
    const std::string_view line(m_text.data() + at, end - at);
    if (AsciiText::IStartsWith(line, "VERSION:")) return _VersionOf(line.substr(8));
    if (AsciiText::IStartsWith(line, "END:VCARD") || AsciiText::IStartsWith(line, "BEGIN:VCARD"))
      break;
    at = end + 1;
  }
  return kVCard21;
}

int CvCardImport::_VersionOf(std::string_view value) const {
  if (AsciiText::IStartsWith(value, "3.0")) return kVCard30;
  if (!AsciiText::IStartsWith(value, "4.0")) return kVCard21;
  // 4.0 folds and escapes as 3.0 does; its other novelties are not read.
  g_LogTimer.War("CvCardImport::_CardVersion", 0, "vCard 4.0 is read as vCard 3.0 in file(%s)",
                 m_fileName.c_str());
  return kVCard30;
}

bool CvCardImport::_IsEnd() const { return _RestStartsWith(":VCARD"); }

// ---------------------------------------------------------------------------------------
// Parameters and values

bool CvCardImport::_GetTypes() {
  m_types.clear();
  m_quotedPrintable = false;
  while (m_pos < m_line.size() && m_line[m_pos] == ';') {
    std::size_t end = _ParameterEnd(m_line, m_pos + 1);
    if (end == std::string::npos) end = m_line.size();
    m_param.assign(m_line, m_pos + 1, end - m_pos - 1);
    if (m_param.size() > 5 && AsciiText::IStartsWith(m_param, "TYPE=")) m_param.erase(0, 5);
    m_param = AsciiText::Uppercase(std::move(m_param));
    if (m_param == "ENCODING=QUOTED-PRINTABLE" || m_param == "QUOTED-PRINTABLE") {
      m_quotedPrintable = true;
    } else if (m_param.find('=') == std::string::npos) {
      // A parameter of another name (a slot, a label) says nothing about the type.
      _AddTypes(m_param);
    }
    m_pos = end;
  }
  return m_pos < m_line.size() && m_line[m_pos] == ':';
}

void CvCardImport::_AddTypes(std::string_view list) {
  while (!list.empty()) {
    // A quoted type is one type, whatever commas it holds.
    std::size_t comma = 0;
    for (bool quoted = false; comma < list.size() && (quoted || list[comma] != ','); ++comma)
      quoted ^= list[comma] == '"';
    std::string type(Unquoted(AsciiText::Trim(list.substr(0, comma), AsciiText::kWhiteSpace)));
    if (!type.empty()) m_types.push_back(std::move(type));
    list.remove_prefix(std::min(comma + 1, list.size()));
  }
}

bool CvCardImport::_HasType(const char* type) const {
  return std::find(m_types.begin(), m_types.end(), type) != m_types.end();
}

std::string CvCardImport::_PropertyText() const {
  std::string text = m_name;
  for (const std::string& type : m_types) text += ";" + type;
  return text;
}

std::string CvCardImport::_CollectValue() {
  std::string value = m_line.substr(m_pos + 1);
  if (m_quotedPrintable) {
    while (!value.empty() && value.back() == '=' && _ReadRawLine()) {
      value += "\r\n";
      value += m_line;
    }
  } else if (m_version == kVCard30) {
    // A continuation line gives up exactly the one blank or tab that folded it.
    while (_FoldFollows()) {
      ++m_cursor;
      _ReadRawLine();
      value += m_line;
    }
  } else {
    // 2.1 folds at white space: only the line break goes, the blank or tab is text.
    while (_FoldFollows()) {
      _ReadRawLine();
      value += m_line;
    }
  }
  return value;
}

std::string CvCardImport::_DecodeValue(const std::string& raw) const {
  std::string decoded;
  if (DovantCharConverter::DecodeQuotedPrintable(raw, decoded, true)) return decoded;
  const std::string text = FormatLangMessage(g_Lang.GetText("IDS_ERR_INVALID_FORMAT"));
  const std::string caption = g_Lang.GetText("IDS_APP_TITLE");
  MessageBoxA(GetActiveWindow(), text.c_str(), caption.c_str(), MB_ICONEXCLAMATION);
  return raw;
}

std::string CvCardImport::FormatLangMessage(const std::string& text) const {
  // One pass, so that a "%2" inside the file name stays as it is.
  std::string message;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
      message += text[++i] == '1' ? m_fileName : m_name;
    } else {
      message += text[i];
    }
  }
  return message;
}

std::basic_string<WCHAR> CvCardImport::_ReadText() {
  const std::string raw = _CollectValue();
  const std::string bytes = m_quotedPrintable ? _DecodeValue(raw) : raw;
  if (bytes.empty()) return std::basic_string<WCHAR>();
  // Text that came converted is ANSI already; quoted-printable bytes were never touched
  // by that conversion and still stand in their CHARSET.
  const bool ownCharset = !m_converted || m_quotedPrintable;
  const bool known = m_codePage != DovantCharConverter::kNoConversion;
  if (ownCharset && !known)
    m_unknownCharsets.Tell(m_charset, "CvCardImport::_ReadText", m_fileName);
  // A charset the list does not know is read in the ANSI code page.
  const int codePage = ownCharset && known ? m_codePage : DovantCharConverter::kAnsiCodePage;
  _bstr_t wide;
  g_CharConverter->DecodeByCodePage(codePage, bytes, wide);
  return std::basic_string<WCHAR>(BstrView(wide));
}

std::basic_string<WCHAR> CvCardImport::_Unescape(std::basic_string_view<WCHAR> text,
                                                 bool structured) const {
  std::basic_string<WCHAR> result;
  result.reserve(text.size());
  const bool v30 = m_version == kVCard30;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const WCHAR next = i + 1 < text.size() ? text[i + 1] : u'\0';
    if (text[i] != u'\\' || next == u'\0') {
      result += text[i];
    } else if (structured && next == u';') {
      result += text[++i];
    } else if (v30 && (next == u',' || next == u'\\' || next == u':')) {
      result += text[++i];
    } else if (v30 && (next == u'n' || next == u'N')) {
      result += u"\r\n";
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

std::basic_string_view<WCHAR> CvCardImport::_Trimmed(const std::basic_string<WCHAR>& text) {
  // The white space AsciiText::Trim takes, without a copy of the text: every value and
  // component passes here.
  const auto white = [](WCHAR c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && white(text[start])) ++start;
  while (end > start && white(text[end - 1])) --end;
  return std::basic_string_view<WCHAR>(text).substr(start, end - start);
}

bool CvCardImport::_StoreValue(std::basic_string<WCHAR>& field,
                               const std::basic_string<WCHAR>& text, bool structured) const {
  std::basic_string<WCHAR> value = _Unescape(_Trimmed(text), structured);
  if (value.empty()) return false;
  field = std::move(value);
  return true;
}

std::basic_string<WCHAR> CvCardImport::_NextPart(const std::basic_string<WCHAR>& value,
                                                 std::size_t& pos, bool rest) const {
  const std::size_t start = std::min(pos, value.size());
  std::size_t end = start;
  for (; !rest && end < value.size() && value[end] != u';'; ++end) {
    // In 3.0 a backslash always escapes the next character ("\\;" ends a component);
    // in 2.1 only "\;" is an escape.
    if (value[end] == u'\\' && end + 1 < value.size() &&
        (m_version == kVCard30 || value[end + 1] == u';')) {
      ++end;
    }
  }
  if (rest) end = value.size();
  pos = end + 1;
  return value.substr(start, end - start);
}

void CvCardImport::_StoreParts(const std::basic_string<WCHAR>& value,
                               std::basic_string<WCHAR>* const* fields, int count) {
  std::size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    if (pos > value.size()) break;
    _StoreValue(*fields[i], _NextPart(value, pos, i == count - 1), true);
  }
}

bool CvCardImport::_ReadTextValue(std::basic_string<WCHAR>& value) {
  if (!_GetTypes()) return false;
  value = _ReadText();
  return true;
}

// ---------------------------------------------------------------------------------------
// Cards

void CvCardImport::_ResetCard() {
  m_card = ParsedCard();
  m_foreignCard = false;
  m_emailProperties = {};
  m_sparePhones.clear();
  m_dropped.clear();
  m_droppedPictureBytes = 0;
  m_unmapped.clear();
  // Saving the card may have used the converter.
  m_charsetSet = false;
}

int CvCardImport::ParseCards() {
  const LogRepeatLimit::File logFile(m_logRepeats, m_fileName);
  bool open = _IsBegin();
  while (open) {
    _ResetCard();
    m_version = _CardVersion();
    const CardEnd end = _ReadCard();
    if (end != CardEnd::kEnd) {
      // Saving a card that never ended could merge two people or keep half of one.
      if (!_CardCutOff(end == CardEnd::kBegin ? "the next BEGIN:VCARD" : "the end of the file"))
        return -1;
      if (end == CardEnd::kText) break;
      continue;
    }
    _FinishCard();
    const int saved = putContactItem(m_card);
    _ResetCard();
    if (!_AfterCard() || saved < 0) return -1;
    open = _IsBegin();
  }
  return 0;
}

void CvCardImport::_FinishCard() {
  _PlaceSparePhones();
  _LogDroppedValues();
  _LogUnmapped();
  _ForgetLabelFullName();
  if (m_foreignCard) _FixSkypeCard();
}

bool CvCardImport::_CardCutOff(const char* where) {
  g_LogTimer.Err("CvCardImport::ParseCards", 0,
                 "a card of file(%s) has no END:VCARD before %s; it is not imported",
                 m_fileName.c_str(), where);
  if (m_saver.Active()) ++m_counts.failed;
  return _AfterCard();
}

CvCardImport::CardEnd CvCardImport::_ReadCard() {
  while (_NextProperty()) {
    if (_IsBeginProperty()) return CardEnd::kBegin;
    if (m_name == "END") {
      if (_IsEnd()) return CardEnd::kEnd;
      continue;
    }
    _Dispatch();
  }
  return CardEnd::kText;
}

void CvCardImport::_Dispatch() {
  // What a property does: fill a text that keeps its first value, or run its handler.
  struct Action {
    std::basic_string<WCHAR> ParsedCard::*kept;
    void (CvCardImport::*run)();
  };
  static const std::unordered_map<std::string_view, Action> kActions = {
      {"FN", {&ParsedCard::fullName, nullptr}},
      {"NICKNAME", {&ParsedCard::nickName, nullptr}},
      {"ROLE", {&ParsedCard::profession, nullptr}},
      {"TITLE", {&ParsedCard::jobTitle, nullptr}},
      {"X-OUTL-MANAGERNAME", {&ParsedCard::managerName, nullptr}},
      {"X-MS-MANAGER", {&ParsedCard::managerName, nullptr}},
      {"X-OUTL-ASSISTANTNAME", {&ParsedCard::assistantName, nullptr}},
      {"X-MS-ASSISTANT", {&ParsedCard::assistantName, nullptr}},
      {"X-OUTL-SPOUSE", {&ParsedCard::spouse, nullptr}},
      {"X-MS-SPOUSE", {&ParsedCard::spouse, nullptr}},
      {"X-OUTL-NMSERVER", {&ParsedCard::netMeetingServer, nullptr}},
      {"X-OUTL-NMALIAS", {&ParsedCard::netMeetingAlias, nullptr}},
      {"X-OUTL-IFBADDRESS", {&ParsedCard::freeBusyAddress, nullptr}},
      {"N", {nullptr, &CvCardImport::doN}},
      {"ORG", {nullptr, &CvCardImport::doORG}},
      {"BDAY", {nullptr, &CvCardImport::doBDAY}},
      {"ADR", {nullptr, &CvCardImport::doADR}},
      {"TEL", {nullptr, &CvCardImport::doTEL}},
      {"EMAIL", {nullptr, &CvCardImport::doEMAIL}},
      {"NOTE", {nullptr, &CvCardImport::doNOTE}},
      {"X-OUTL-IMADDRESS", {nullptr, &CvCardImport::doIMADDRESS}},
      {"X-MS-IMADDRESS", {nullptr, &CvCardImport::doIMADDRESS}},
      {"X-OUTL-CATEGORIES", {nullptr, &CvCardImport::doCATEGORIES}},
      {"CATEGORIES", {nullptr, &CvCardImport::doCATEGORIES}},
      {"X-OUTL-ANNIVERSARY", {nullptr, &CvCardImport::doANNIVERSARY}},
      {"X-MS-ANNIVERSARY", {nullptr, &CvCardImport::doANNIVERSARY}},
      {"URL", {nullptr, &CvCardImport::doURL}},
      {"CLASS", {nullptr, &CvCardImport::doCLASS}},
      {"X-OUTL-CLASS", {nullptr, &CvCardImport::doCLASS}},
      {"PHOTO", {nullptr, &CvCardImport::doPHOTO}},
  };
  const auto found = kActions.find(m_name);
  if (found != kActions.end()) {
    if (found->second.kept) return doKeptText(m_card.*found->second.kept);
    return (this->*found->second.run)();
  }
  if (m_name.compare(0, 8, "X-SKYPE-") == 0) m_foreignCard = true;
  _NoteUnmapped();
  _SkipValue();
}

void CvCardImport::_NoteUnmapped() {
  // These describe the file, not the person.
  static constexpr std::string_view kFileProperties[] = {"VERSION", "PRODID", "REV"};
  const auto same = [this](std::string_view name) { return name == m_name; };
  if (std::any_of(std::begin(kFileProperties), std::end(kFileProperties), same) ||
      std::any_of(m_unmapped.begin(), m_unmapped.end(), same)) {
    return;
  }
  m_unmapped.push_back(m_name);
}

void CvCardImport::_SkipValue() {
  // The value's continuation lines must not be taken for properties of their own.
  if (_GetTypes()) _CollectValue();
}
