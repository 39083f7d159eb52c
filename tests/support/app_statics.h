#pragma once

namespace testing_support {

// Puts every process-wide static of app/ and games/ back to its initial value, so that no test
// sees what an earlier one left (or a pointer into a world that has closed). A static added to
// app/ or games/ gets its line here.
void resetAppStatics();

}  // namespace testing_support
