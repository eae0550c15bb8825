#include "Check.h"

#include <algorithm>
#include <iostream>
#include <set>

#include "headless/Headless.h"
#include "runtime/assets/ClipDef.h"

namespace fizzwick {

int checkAssets(const std::vector<std::string>& folders) {
    Library& library = gameLibrary();
    std::set<std::string> faults;
    int checked = 0;
    for (const Library::Entry* listed : library.entries()) {
        const auto holds = [&](const std::string& folder) { return listed->name.starts_with(folder + '/'); };
        if (!folders.empty() && std::ranges::none_of(folders, holds)) continue;
        ++checked;
        try {
            const Library::Entry& entry = *library.find(listed->name);
            switch (entry.kind) {
                case Library::Kind::Drawing: library.drawing(entry); break;
                case Library::Kind::Clip: library.clip(entry); break;
                case Library::Kind::Puppet: library.puppet(entry); break;
            }
        } catch (const SourceError& error) {
            if (faults.insert(error.what()).second) std::cerr << error.what() << '\n';
        }
    }
    std::cout << checked << " assets checked, " << faults.size() << " faults\n";
    return static_cast<int>(faults.size());
}

}  // namespace fizzwick
