#include "dialog_fit.h"

namespace testing_support {
namespace {

std::vector<FitCase>& registry() {
    static std::vector<FitCase> cases;
    return cases;
}

} // namespace

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

bool registerFitCases(std::vector<FitCase> cases) {
    for (FitCase& c : cases)
        registry().push_back(std::move(c));
    return true;
}

const std::vector<FitCase>& fitCases() {
    return registry();
}

std::string wideText(std::size_t length) {
    static const std::string pattern = "GOLDBARREN 1 KG MUENZEN ";
    std::string text;
    while (text.size() < length)
        text += pattern.substr(0, length - text.size());
    return text;
}

} // namespace testing_support
