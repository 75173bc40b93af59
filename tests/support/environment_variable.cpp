/*
 * Saves the variable's old value on construction, then writes the new one; the destructor reverses
 * it.
 */
#include "support/environment_variable.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace testing_support {

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name, const char* pszValue)
    : m_name(std::move(name)) {
    DWORD size = GetEnvironmentVariableA(m_name.c_str(), nullptr, 0);
    if (size > 0) {
        std::vector<char> value(size);
        DWORD length = GetEnvironmentVariableA(m_name.c_str(), value.data(), size);
        // Success returns the length without the NUL: "abc" gives size 4, then length 3. An empty
        // variable gives 1, then 0, and still counts as set.
        m_wasSet = length < size;
        m_saved.assign(value.data(), m_wasSet ? length : 0);
    }
    SetEnvironmentVariableA(m_name.c_str(), pszValue);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    SetEnvironmentVariableA(m_name.c_str(), m_wasSet ? m_saved.c_str() : nullptr);
}

} // namespace testing_support
