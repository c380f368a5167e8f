/*
 * Builds the reason clauses that ReadSavedValue puts in `why` when it refuses a value.
 */
#include "engine/io/SavedValue.h"

namespace engine {

std::string SavedKindMismatch(const Json& value, std::string_view wanted) {
    // Tested first, because type_name() would say just "discarded" and hide the cause.
    if (value.is_discarded()) return "it is a number out of range or text that is not UTF-8";
    return "it is JSON " + std::string(value.type_name()) + ", not " + std::string(wanted);
}

std::string SavedRangeMismatch(int64_t min, int64_t max) {
    return "it is outside " + std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace engine
