// A variable of this process's environment (which the programs it starts
// inherit) set for a while and put back afterwards, whatever the outcome of
// the test that set it.
#pragma once

#include <string>

namespace testing_support {

// Sets the variable to the value, or removes it for null, while the object
// lives; its earlier value, or its absence, comes back when the object goes.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(std::string name, const char* pszValue);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    std::string m_name;
    bool m_wasSet = false;
    std::string m_saved;
};

} // namespace testing_support
