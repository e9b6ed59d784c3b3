// tarvik-query: prints the core's lookups and searches as JSON Lines.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "JsonLines.h"
#include "TarvikVersion.h"
#include "core/gurmukhi/KeyTables.h"
#include "core/library/ScriptureData.h"

namespace {

// Exit statuses: 2 when the command line itself is not understood, 3 when a well-formed command
// cannot be carried out. A lookup that succeeds with an empty list still exits with 0.
constexpr int kUsageError = 2;
constexpr int kFailure = 3;

constexpr std::string_view kUsage =
    "usage: tarvik-query [--data DIR] COMMAND | --version\n"
    "  search --lang gurmukhi|english --mode N [--keys] [--source KEY|all] QUERY\n"
    "  ang [--source KEY|all] ANG\n"
    "  sources\n"
    "  bani TOKEN\n"
    "  line ID [TOKEN]\n"
    "  keys TEXT\n"
    "  latin TEXT\n";

// The installed data, <prefix>/share/tarvik/jsons beside <prefix>/bin, else the build tree's.
std::filesystem::path defaultJsonsDir() {
  // Both filesystem calls take the error code, so a failure is reported there instead of thrown.
  // An unreadable link leaves the error set, and the test below then goes straight to the build
  // tree's folder. For an executable /usr/bin/tarvik-query the candidate is
  // /usr/bin/../share/tarvik/jsons, returned as /usr/share/tarvik/jsons.
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  const auto installed = executable.parent_path() / "../share/tarvik/jsons";
  if (!error && std::filesystem::is_directory(installed, error))
    return installed.lexically_normal();
  return TARVIK_DEFAULT_JSONS_DIR;
}

// The views point into argv and own nothing, so an Invocation must not outlive main's arguments.
// An option that was not given stays empty, which run and validSearch tell apart from a given one.
struct Invocation {
  std::filesystem::path jsonsDir = defaultJsonsDir();
  std::vector<std::string_view> words;  // the command and its arguments, options removed
  std::optional<std::string_view> lang;
  std::optional<std::string_view> mode;
  std::optional<std::string_view> source;  // another source's key, or "all"
  bool keys = false;
};

int usage() {
  std::cerr << kUsage;
  return kUsageError;
}

int fail(std::string_view message) {
  std::cerr << "tarvik-query: " << message << '\n';
  return kFailure;
}

// Splits the arguments into options and words; "--" ends the options.
std::optional<Invocation> parseArguments(int argc, char** argv) {
  Invocation invocation;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool hasValue = i + 1 < argc;
    // An argument that does not start with two dashes is a word, so a lone "-" or "-x" is one too.
    // After "--" everything is a word, which lets a query itself begin with dashes.
    if (optionsEnded || argument.size() < 2 || argument.substr(0, 2) != "--") {
      invocation.words.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--keys") {
      invocation.keys = true;
    } else if (argument == "--data" && hasValue) {
      // Advancing i consumes the value, whatever it looks like. An option standing last has no
      // value, matches none of these branches and ends as a usage error, like an unknown option.
      invocation.jsonsDir = argv[++i];
    } else if (argument == "--lang" && hasValue) {
      invocation.lang = argv[++i];
    } else if (argument == "--mode" && hasValue) {
      invocation.mode = argv[++i];
    } else if (argument == "--source" && hasValue) {
      invocation.source = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  return invocation;
}

// Accepts a text only if all of it is one decimal int: "12" gives 12, while "12x" stops before the
// end and gives nothing. Empty text, a leading space and a number too large for int give nothing
// as well.
std::optional<int> parseMode(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Changes only the ASCII letters a to z; other bytes, such as those of UTF-8 Gurmukhi, pass
// through unchanged.
std::string upperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

int printLines(const LineList& lines) {
  for (const auto& line : lines) writeJsonLine(std::cout, *line);
  return 0;
}

int printText(const std::string& text) {
  std::cout << text << '\n';
  return 0;
}

// Must hold before runSearch, which dereferences the mode without checking it. The test is whether
// a mode was parsed, not its value, so mode 0 passes. The two words are the command and the query,
// so a query with spaces has to be quoted in the shell.
bool validSearch(const Invocation& invocation) {
  const bool knownLang = invocation.lang == "gurmukhi" || invocation.lang == "english";
  return knownLang && parseMode(invocation.mode.value_or("")) && invocation.words.size() == 2;
}

int runSearch(const Invocation& invocation, const ScriptureData& handler) {
  const int mode = *parseMode(*invocation.mode);
  const bool gurmukhi = invocation.lang == "gurmukhi";
  const std::string query = invocation.keys
                                ? KeyTables::gurmukhiOfLatin(upperCased(invocation.words[1]))
                                : std::string(invocation.words[1]);
  const auto lang = gurmukhi ? keyboardLanguage::Punjabi : keyboardLanguage::English;
  const auto result = handler.search(routeSearch(lang, query, mode, mode), query,
                                     invocation.source.value_or(kScriptureSource));
  // Two different failures: the search itself reports an error, or it succeeds but holds no list
  // for this mode. An empty list is neither and prints nothing.
  if (!result) return fail(result.error().message);
  if (!result.value()) return fail("search mode " + std::to_string(mode) + " gives no list");
  return printLines(*result.value());
}

// With "--source all" the scripture is loaded here and the other sources in loadFor; with a single
// key such as "dasam" only the sources are. A line lookup needs the scripture only when no bani
// token follows the id.
bool wantsScripture(const Invocation& invocation) {
  const std::string_view command = invocation.words[0];
  const bool oneOtherSource = invocation.source && invocation.source != kAllSources;
  return ((command == "search" || command == "ang") && !oneOtherSource) ||
         (command == "line" && invocation.words.size() == 2);
}

// Loads only what the command reads: the scripture, the other sources, one composition, or
// nothing.
std::optional<Error> loadFor(const Invocation& invocation, ScriptureData& handler) {
  const std::string_view command = invocation.words[0];
  if (wantsScripture(invocation)) {
    auto loaded = handler.loadScripture(invocation.jsonsDir / "varsel.json");
    if (!loaded) return loaded.error();
  }
  // Only search and ang get this far with a source, since run turns the option away for other
  // commands.
  if (invocation.source) {
    auto loaded = handler.loadSources(invocation.jsonsDir / "sources");
    if (!loaded) return loaded.error();
  }
  const bool wantsBani = command == "bani" || (command == "line" && invocation.words.size() == 3);
  if (wantsBani) {
    // The token is the last word in both "bani TOKEN" and "line ID TOKEN". It becomes a file name,
    // so separators and dots are refused before the path is built: "../x" fails here and cannot
    // lead out of the banis folder.
    const std::string token(invocation.words.back());
    const bool plainToken = token.find_first_of("/\\.") == std::string::npos && !token.empty();
    if (!plainToken) return Error{"\"" + token + "\" is not a bani token"};
    auto loaded = handler.loadBani(token, invocation.jsonsDir / "banis" / (token + ".json"));
    if (!loaded) return loaded.error();
  }
  return std::nullopt;
}

// The counts include the command word itself. An unknown command matches nothing and gives false,
// hence the usage text. Later code indexes the words relying on this check.
bool validArity(const Invocation& invocation) {
  const std::string_view command = invocation.words[0];
  const std::size_t count = invocation.words.size();
  if (command == "search") return validSearch(invocation);
  if (command == "line") return count == 2 || count == 3;
  if (command == "sources") return count == 1;
  const bool oneArgument =
      command == "ang" || command == "bani" || command == "keys" || command == "latin";
  return oneArgument && count == 2;
}

int runLookup(const Invocation& invocation, const ScriptureData& handler) {
  const std::string_view command = invocation.words[0];
  const std::string_view argument = invocation.words[1];
  if (command == "ang") {
    const auto lines = handler.linesOfAng(argument, invocation.source.value_or(kScriptureSource));
    return lines ? printLines(*lines) : fail(lines.error().message);
  }
  if (command == "bani") {
    const auto lines = handler.linesOfBani(argument);
    // An error means the lookup failed; a success without a list is reported separately.
    if (!lines) return fail(lines.error().message);
    return lines.value() ? printLines(*lines.value()) : fail("the bani file has no \"data\"");
  }
  // Commands other than ang and bani that reach this point are line lookups; an empty token stands
  // for an id given without one.
  const std::string_view token = invocation.words.size() == 3 ? invocation.words[2] : "";
  const auto lines = handler.lineWithNext(argument, token);
  return lines ? printLines(*lines) : fail(lines.error().message);
}

int printSources(const std::filesystem::path& jsonsDir) {
  const auto sources = readSourcesIndex(jsonsDir / "sources");
  if (!sources) return fail(sources.error().message);
  for (const SourceInfo& source : *sources) writeJsonLine(std::cout, source);
  return 0;
}

int run(const Invocation& invocation) {
  // The emptiness test has to come first, because validArity reads the first word.
  if (invocation.words.empty() || !validArity(invocation)) return usage();
  const std::string_view command = invocation.words[0];
  const bool takesSource = command == "search" || command == "ang";
  if (invocation.source && !takesSource) return usage();
  // This command and the two after it answer before a ScriptureData exists, so they load no
  // scripture, source or bani file.
  if (command == "sources") return printSources(invocation.jsonsDir);
  if (command == "keys")
    return printText(KeyTables::gurmukhiOfLatin(upperCased(invocation.words[1])));
  if (command == "latin") return printText(KeyTables::latinOfGurmukhi(invocation.words[1]));
  // For ang, bani and line, giving a language, a mode or --keys is a usage error rather than being
  // silently ignored.
  const bool searchOptionsOnly = command == "search" || (!invocation.lang && !invocation.mode);
  if (!searchOptionsOnly || (command != "search" && invocation.keys)) return usage();
  ScriptureData handler;
  // Here a value means failure, the reverse of the Result objects elsewhere: loadFor returns
  // nothing when all went well.
  if (const auto error = loadFor(invocation, handler)) return fail(error->message);
  // Why a data file was parsed instead of its image being mapped.
  for (const std::string& note : handler.imageNotes())
    std::cerr << "tarvik-query: " << note << '\n';
  return command == "search" ? runSearch(invocation, handler) : runLookup(invocation, handler);
}

}  // namespace

int main(int argc, char** argv) {
  // Recognised only as the sole argument; beside others it reaches parseArguments, which knows no
  // such option.
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    return printText("tarvik-query " TARVIK_VERSION);
  }
  const auto invocation = parseArguments(argc, argv);
  return invocation ? run(*invocation) : usage();
}
