#include "app/command_line.h"

#include "framework/cfile.h"
#include "platform/blanks.h"
#include "resource.h"

#include <cstring>
#include <vector>

namespace {

using platform::IsBlank;

bool IsSwitchMark(char ch) {
    return ch == '/' || ch == '-';
}

// One word of the command line: blanks end it outside quotes, and quotes
// are taken off.
struct Word {
    CString strText;
    bool bQuoted = false; // it held a quote: never an option
    int nStart = 0;       // where it begins in the line
};

std::vector<Word> SplitWords(const char* pszLine) {
    std::vector<Word> words;
    const char* p = pszLine;
    for (;;) {
        while (IsBlank(*p)) {
            ++p;
        }
        if (*p == '\0') {
            return words;
        }
        Word word;
        word.nStart = static_cast<int>(p - pszLine);
        bool bInQuotes = false;
        for (; *p != '\0' && (bInQuotes || !IsBlank(*p)); ++p) {
            if (*p == '"') {
                bInQuotes = !bInQuotes;
                word.bQuoted = true;
            } else {
                word.strText += *p;
            }
        }
        words.push_back(word);
    }
}

// The shell quotes a path that holds blanks; one pair of quotes around the
// whole path is taken off, nothing else.
CString Unquote(const CString& strPath) {
    int nLength = strPath.GetLength();
    if (nLength >= 2 && strPath.GetAt(0) == '"' && strPath.GetAt(nLength - 1) == '"') {
        return strPath.Mid(1, nLength - 2);
    }
    return strPath;
}

// The line from a position on, without the blanks that end it.
CString RestOfLine(const char* pszLine, int nStart) {
    CString strRest(pszLine + nStart);
    int nLength = strRest.GetLength();
    while (nLength > 0 && IsBlank(strRest.GetAt(nLength - 1))) {
        --nLength;
    }
    return strRest.Left(nLength);
}

enum class Option {
    None,
    Run,
    SkipRunning,
    Pause,
    WaitReady,
    Quit,
    Quiet,
    Startup,
    NoStartup,
    Delay
};

// The option a word names ("/pause", "-PAUSE"), or None.
Option OptionOf(const Word& word) {
    if (word.bQuoted || word.strText.GetLength() < 2 || !IsSwitchMark(word.strText.GetAt(0))) {
        return Option::None;
    }
    static const struct {
        const char* pszName;
        Option option;
    } kOptions[] = {
        {"run", Option::Run},         {"skiprunning", Option::SkipRunning},
        {"pause", Option::Pause},     {"waitready", Option::WaitReady},
        {"quit", Option::Quit},       {"quiet", Option::Quiet},
        {"startup", Option::Startup}, {"nostartup", Option::NoStartup},
        {"delay", Option::Delay},
    };
    const char* pszName = word.strText.GetString() + 1;
    for (const auto& known : kOptions) {
        if (_stricmp(pszName, known.pszName) == 0) {
            return known.option;
        }
    }
    return Option::None;
}

// A word made of digits with at most one decimal point: a value, right or
// out of range, rather than a list file.
bool LooksLikeNumber(const Word& word) {
    return !word.bQuoted && IsNumberText(word.strText);
}

// Seconds from 0 to kMaxOptionSeconds, a decimal point allowed, into
// milliseconds; false for anything else.
bool ParseSeconds(const Word& word, DWORD& dwMs) {
    return !word.bQuoted && ParseSecondsText(word.strText, dwMs);
}

// The first word from nFrom on that cannot be part of an unquoted path: a
// quoted word, an option, or a word that begins with "/"; null when none.
const Word* FirstNoPathWord(const std::vector<Word>& words, size_t nFrom) {
    for (size_t i = nFrom; i < words.size(); ++i) {
        const Word& word = words[i];
        if (word.bQuoted || OptionOf(word) != Option::None || word.strText.GetAt(0) == '/') {
            return &word;
        }
    }
    return nullptr;
}

// The request for a line that is not understood: nothing to load or run.
CommandLineRequest Wrong(CommandLineRequest request, const CString& strWrong) {
    request.bLoad = FALSE;
    request.bRun = FALSE;
    request.strListPath.Empty();
    request.startup = StartupSwitch::None;
    request.bWrong = TRUE;
    request.strWrong = strWrong;
    return request;
}

CString Says(UINT nID, const char* pszFirst, const char* pszSecond = "") {
    return FormatText(LoadResourceString(nID), pszFirst, pszSecond);
}

// A line that begins with an option: the options, then at most one list.
CommandLineRequest ParseOptions(const char* pszLine, const std::vector<Word>& words) {
    CommandLineRequest request;
    bool bRunOption = false;
    const char* pszRunOption = "";
    const char* pszStartup = nullptr;
    size_t i = 0;
    for (; i < words.size(); ++i) {
        const Word& word = words[i];
        Option option = OptionOf(word);
        if (option == Option::None) {
            if (!word.bQuoted && IsSwitchMark(word.strText.GetAt(0))) {
                return Wrong(request, Says(IDS_CMDLINE_UNKNOWN, word.strText));
            }
            break; // the list file
        }
        switch (option) {
        case Option::Run:
            request.bRun = TRUE;
            break;
        case Option::SkipRunning:
            request.options.run.bSkipRunning = TRUE;
            break;
        case Option::Pause:
        case Option::Delay: {
            DWORD& dwMs = option == Option::Pause ? request.options.run.dwPauseMs
                                                  : request.options.run.dwDelayMs;
            if (i + 1 >= words.size() || OptionOf(words[i + 1]) != Option::None) {
                return Wrong(request, Says(IDS_CMDLINE_NOVALUE, word.strText));
            }
            if (!ParseSeconds(words[++i], dwMs)) {
                return Wrong(request, Says(IDS_CMDLINE_BADVALUE, word.strText, words[i].strText));
            }
            break;
        }
        case Option::WaitReady:
            request.options.run.bWaitReady = TRUE;
            request.options.run.dwWaitReadyMs = RunOptions().dwWaitReadyMs;
            if (i + 1 < words.size() && LooksLikeNumber(words[i + 1]) &&
                !ParseSeconds(words[++i], request.options.run.dwWaitReadyMs)) {
                return Wrong(request, Says(IDS_CMDLINE_BADVALUE, word.strText, words[i].strText));
            }
            break;
        case Option::Quit:
            request.options.afterRun.bQuit = TRUE;
            break;
        case Option::Quiet:
            request.options.afterRun.bQuiet = TRUE;
            break;
        case Option::Startup:
        case Option::NoStartup: {
            StartupSwitch wanted =
                option == Option::Startup ? StartupSwitch::Make : StartupSwitch::Remove;
            if (pszStartup != nullptr && request.startup != wanted) {
                return Wrong(request, Says(IDS_CMDLINE_COMBINE, pszStartup, word.strText));
            }
            request.startup = wanted;
            pszStartup = word.strText;
            break;
        }
        case Option::None:
            break;
        }
        if (option != Option::Startup && option != Option::NoStartup && !bRunOption) {
            bRunOption = true;
            pszRunOption = word.strText;
        }
    }
    if (pszStartup != nullptr && bRunOption) {
        return Wrong(request, Says(IDS_CMDLINE_COMBINE, pszStartup, pszRunOption));
    }

    if (i < words.size()) {
        const Word& list = words[i];
        request.bLoad = TRUE;
        request.strListPath = list.strText;
        if (i + 1 < words.size()) {
            // A path with blanks that was not quoted, as a user types it and
            // an older start-up line holds it: the rest of the line, whether
            // or not the file is there (a missing one gets the load's box).
            // An existing file is taken whole whatever its words.
            CString strRest = RestOfLine(pszLine, list.nStart);
            const Word* pAfter = list.bQuoted ? &words[i + 1] : FirstNoPathWord(words, i + 1);
            if (pAfter != nullptr && (list.bQuoted || !CFile::IsExistingFile(strRest))) {
                return Wrong(request, Says(IDS_CMDLINE_AFTERLIST, pAfter->strText));
            }
            request.strListPath = strRest;
        }
    }
    if (!request.bLoad) {
        request.bRun = FALSE; // nothing to run
    }
    if (request.startup != StartupSwitch::None && !request.bLoad) {
        return Wrong(request, Says(IDS_CMDLINE_NOLIST, pszStartup));
    }
    return request;
}

} // namespace

CommandLineRequest ParseCommandLine(const char* pszCmdLine) {
    CommandLineRequest request;
    if (pszCmdLine == nullptr || pszCmdLine[0] == '\0') {
        return request;
    }
    std::vector<Word> words;
    if (IsSwitchMark(pszCmdLine[0])) {
        words = SplitWords(pszCmdLine);
    }
    // As the shell hands a file over: the whole line, even when it begins
    // like an option ("-notes.qzr" in the current folder).
    if (words.empty() ||
        (OptionOf(words[0]) == Option::None && CFile::IsExistingFile(Unquote(pszCmdLine)))) {
        request.bLoad = TRUE;
        request.strListPath = Unquote(pszCmdLine);
        return request;
    }
    return ParseOptions(pszCmdLine, words);
}

CString WrongCommandLineText(const CommandLineRequest& request) {
    return FormatText(LoadResourceString(IDS_CMDLINE_WRONG), request.strWrong.GetString()) +
           LoadResourceString(IDS_CMDLINE_USAGE);
}
