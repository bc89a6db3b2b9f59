/*
 * Replaces every damaged record of a journal with a mark and adds the damaged text to a side file,
 * committing both files as one change. The lock is taken before the first probe and held to the
 * return, so what is read is still what stands there when the change is written. With no journal,
 * or no damaged record in it, nothing is written.
 */
#include "domain/journal/JournalDamage.h"

#include "data/TeamFileChange.h"
#include "data/TeamFiles.h"
#include "domain/journal/GameJournal.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

std::vector<std::string> setAsideDamagedLines(Files& files, std::string_view teamFileName,
                                              const std::string& date,
                                              std::vector<RuntimeError>* afterCommit) {
    auto held = files.lock(teamFileName);
    const TeamFiles names(teamFileName);
    const std::string& journal = names.journal;
    if (!files.probe(journal)) {
        return {};
    }
    std::vector<JournalRecord> records = parseJournal(files.readWhole(journal), names.base);
    const std::string& keptIn = names.damaged;
    std::string kept = files.probe(keptIn) ? files.readWhole(keptIn) : std::string();
    std::vector<std::string> setAside;
    for (JournalRecord& r : records) {
        if (!r.damaged()) {
            continue;
        }
        // The reason and the text are taken from the record here, because the mark overwrites it
        // below; the mark takes the same place, so the other records keep their order.
        setAside.push_back("line " + std::to_string(r.line) + ": " + r.damage);
        kept += r.text + "\n";
        JournalRecord mark;
        mark.setAsideInto = plainFileName(keptIn);
        mark.date = date;
        mark.team = names.base;
        mark.line = r.line;
        r = mark;
    }
    if (setAside.empty()) {
        return setAside;
    }
    TeamFileChange change(files, names, "setting damaged journal lines aside");
    change.put(keptIn, std::move(kept));
    change.put(journal, journalText(records));
    std::vector<RuntimeError> failures = change.commit();
    if (afterCommit) {
        *afterCommit = std::move(failures);
    }
    return setAside;
}

} // namespace il::domain
