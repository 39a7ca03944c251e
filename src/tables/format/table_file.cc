/*
 * Turns the bytes of a table file into TableFileData and back again. FileCursor hands out fields
 * from the front of the input, and FileBuffer appends the same fields in the same order, so a
 * change to a block's reader needs the matching change in its writer. A file holds a two-letter
 * mark, the two block counts and the table's name, then its enum blocks and its sheet blocks.
 * Within a sheet all column descriptions come before the cells, because their type codes tell how
 * to read each cell.
 */
#include "tables/format/table_file.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string_view>

#include "core/text.h"

namespace orvane::tables {
namespace {

// A count of 258, for example, lies in the file as the bytes 02 01.
static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in the file.");

// Five groups of seven bits carry 35 bits, enough for any 32-bit length.
constexpr int kMaxLengthBytes = 5;
constexpr int kLengthBits = 7;
constexpr uint8_t kMoreBytesFlag = 0x80;

/// Walks the bytes of a file and refuses to pass their end.
class FileCursor {
 public:
  explicit FileCursor(std::string_view bytes) : m_rest(bytes) {}

  // Compares sizes instead of adding to a position, so that a huge size cannot wrap round and
  // pass.
  void Require(uint64_t size) const {
    if (size > m_rest.size()) throw TableError("Unexpected end of data");
  }

  template <class T>
  T Read() {
    T value;
    ReadInto(value);
    return value;
  }

  template <class T>
  void ReadInto(T& value) {
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
  }

  // Any byte but zero counts as true. Copying the byte straight into a bool would be undefined for
  // values other than 0 and 1.
  void ReadInto(bool& value) { value = Read<uint8_t>() != 0; }

  // The lead byte tells how many UTF-8 bytes the character takes: C3 A9 is below E0 and takes two.
  // The check comes first because front() must not be called on an empty view.
  void ReadInto(char16_t& value) {
    Require(1);
    const uint8_t lead = m_rest.front();
    value = ToUtf16(Take(lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : 3)).front();
  }

  void ReadInto(std::string& value) {
    const std::string_view text = Take(ReadLength());
    // The round trip replaces invalid bytes; nearly every text is valid and is taken as it stands.
    value = utf8::is_valid(text.begin(), text.end()) ? std::string(text) : ToUtf8(ToUtf32(text));
  }

  void SkipIdentifier() {
    Read<char16_t>();
    Read<char16_t>();
  }

 private:
  // The view that this returns points into the input, so it is good only as long as those bytes
  // live. When too few are left, it throws before the cursor moves.
  std::string_view Take(uint64_t size) {
    Require(size);
    const std::string_view taken = m_rest.substr(0, size);
    m_rest.remove_prefix(size);
    return taken;
  }

  // The lowest seven bits come first. The bytes AC 02 give 44 from the first and 2 << 7 = 256 from
  // the second, 300 in all.
  uint64_t ReadLength() {
    uint64_t length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      const auto byte = Read<uint8_t>();
      length |= static_cast<uint64_t>(byte & ~kMoreBytesFlag) << (kLengthBits * i);
      if (!(byte & kMoreBytesFlag)) return length;
    }
    // Reached when even the fifth byte announces another one.
    throw TableError("Malformed text length");
  }

  std::string_view m_rest;
};

/// The counterpart of FileCursor.
class FileBuffer {
 public:
  template <class T>
  void Write(const T& value) {
    WriteRaw({reinterpret_cast<const char*>(&value), sizeof value});
  }

  void Write(char16_t value) { WriteRaw(ToUtf8(std::u16string_view(&value, 1))); }

  void Write(const std::string& text) {
    size_t length = text.size();
    // The cast keeps the low byte, with the flag set in its top bit. A length of 300 goes out as
    // AC, then 300 >> 7 = 2 ends the loop and follows as 02.
    for (; length >= kMoreBytesFlag; length >>= kLengthBits) Write(static_cast<uint8_t>(length | kMoreBytesFlag));
    Write(static_cast<uint8_t>(length));
    WriteRaw(text);
  }

  void WriteCount(size_t count) {
    // Checked before the cast, which would turn 65536 into 0.
    if (count > std::numeric_limits<uint16_t>::max()) throw TableError("A table file counts only up to 65535");
    Write(static_cast<uint16_t>(count));
  }

  void WriteRaw(std::string_view bytes) { m_bytes += bytes; }
  const std::string& Bytes() const { return m_bytes; }

 private:
  std::string m_bytes;
};

CEnumData ReadEnumBlock(FileCursor& file) {
  CEnumData block;
  file.SkipIdentifier();
  file.ReadInto(block.indexEnum);
  const auto numEnumElements = file.Read<uint16_t>();
  file.ReadInto(block.nameEnumType);
  // A block without a name ends here, whatever its count says; WriteEnumBlock stops at the same
  // point.
  if (block.nameEnumType.empty()) return block;
  for (int i = 0; i < numEnumElements; ++i) block.enumElements.push_back(file.Read<std::string>());
  return block;
}

void ReadRows(FileCursor& file, CSheetData& sheet) {
  std::vector<CFieldType*> stored;
  for (CFieldType& column : sheet.fieldTypes) {
    if (HasCells(column.fieldTypeCode)) stored.push_back(&column);
  }
  if (stored.empty()) return;

  // Each of these cells takes at least a byte, which bounds what a false count can make us allocate.
  file.Require(uint64_t{sheet.RowCount} * stored.size());
  // The zero cell fixes which type each cell holds, and the visit below picks the ReadInto
  // overload by that type. Cells left at their default would be read as the wrong kind.
  for (CFieldType* column : stored) column->cells.assign(sheet.RowCount, ZeroCell(column->fieldTypeCode));
  for (size_t row = 0; row < sheet.RowCount; ++row) {
    for (CFieldType* column : stored) std::visit([&](auto& value) { file.ReadInto(value); }, column->cells[row]);
  }
}

CSheetData ReadSheetBlock(FileCursor& file) {
  CSheetData sheet;
  file.SkipIdentifier();
  file.ReadInto(sheet.sheetType);
  const auto numColumns = file.Read<uint16_t>();
  sheet.RowCount = file.Read<uint16_t>();
  file.ReadInto(sheet.nameSheet);
  file.ReadInto(sheet.nameDictKey);
  if (sheet.nameSheet.empty()) return sheet;

  for (int i = 0; i < numColumns; ++i) {
    CFieldType& column = sheet.fieldTypes.emplace_back();
    file.ReadInto(column.fieldTypeCode);
    file.ReadInto(column.fieldTypeName);
  }
  ReadRows(file, sheet);
  return sheet;
}

void WriteEnumBlock(FileBuffer& file, const CEnumData& block) {
  file.WriteRaw("ED");
  file.Write(block.indexEnum);
  file.WriteCount(block.enumElements.size());
  file.Write(block.nameEnumType);
  if (block.nameEnumType.empty()) return;
  for (const std::string& element : block.enumElements) file.Write(element);
}

void WriteRows(FileBuffer& file, const CSheetData& sheet) {
  std::vector<const CFieldType*> stored;
  for (const CFieldType& column : sheet.fieldTypes) {
    // A column whose code has no cells is passed over only while it is really empty; otherwise it
    // goes on to the checks instead of losing its data unnoticed.
    if (!HasCells(column.fieldTypeCode) && column.cells.empty()) continue;
    const size_t kind = ZeroCell(column.fieldTypeCode).index();
    // Each cell must hold the very type that ReadRows will expect from the column's code, or every
    // byte after it would be misread. An empty column passes this test, so the size check below
    // has to catch missing rows.
    const bool fits =
        std::ranges::all_of(column.cells, [&](const Cell& cell) { return kind != 0 && cell.index() == kind; });
    if (!fits || column.cells.size() != sheet.RowCount) throw TableError("Bad Field TypeCode");
    stored.push_back(&column);
  }
  for (size_t row = 0; row < sheet.RowCount; ++row) {
    for (const CFieldType* column : stored)
      std::visit([&](const auto& value) { file.Write(value); }, column->cells[row]);
  }
}

void WriteSheetBlock(FileBuffer& file, const CSheetData& sheet) {
  file.WriteRaw("SD");
  file.Write(sheet.sheetType);
  file.WriteCount(sheet.fieldTypes.size());
  file.WriteCount(sheet.RowCount);
  file.Write(sheet.nameSheet);
  file.Write(sheet.nameDictKey);
  if (sheet.nameSheet.empty()) return;

  for (const CFieldType& column : sheet.fieldTypes) {
    file.Write(column.fieldTypeCode);
    file.Write(column.fieldTypeName);
  }
  WriteRows(file, sheet);
}

}  // namespace

TableFileData TableFileData::ReadFile(std::string_view bytes) {
  FileCursor file(bytes);
  TableFileData table;
  file.SkipIdentifier();
  const auto numEnumDatas = file.Read<uint16_t>();
  const auto numSheetDatas = file.Read<uint16_t>();
  file.ReadInto(table.nameTable);
  for (int i = 0; i < numEnumDatas; ++i) table.enumDatas.push_back(ReadEnumBlock(file));
  for (int i = 0; i < numSheetDatas; ++i) table.sheetDatas.push_back(ReadSheetBlock(file));
  return table;
}

std::string TableFileData::WriteFile() const {
  FileBuffer file;
  file.WriteRaw("TD");
  file.WriteCount(enumDatas.size());
  file.WriteCount(sheetDatas.size());
  file.Write(nameTable);
  for (const CEnumData& block : enumDatas) WriteEnumBlock(file, block);
  for (const CSheetData& sheet : sheetDatas) WriteSheetBlock(file, sheet);
  return file.Bytes();
}

}  // namespace orvane::tables
