/*
 * Makes the folder with mkdtemp, which writes the final name over the six X of the template.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace orvane::test {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "orvane-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  m_path = name;
}

TempFolder::~TempFolder() {
  // With an error_code, remove_all reports a failed removal there and does not throw a
  // filesystem_error out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace orvane::test
