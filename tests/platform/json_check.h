#pragma once

#include <string_view>

namespace testing_support {

// True when text is one well-formed JSON value (strings checked for escapes, not for UTF-8).
bool isValidJson(std::string_view text);

}  // namespace testing_support
