/*
 * Builds fixture leagues through the data layer's own writers. The list is saved first, and the
 * team files are then written from the names it gives back, so a team file is named after the same
 * text that the list holds.
 */
#include "support/LeagueBuilder.h"

#include <cstdio>

#include "data/LeagueTeamList.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"

namespace il::test {

std::vector<std::string> saveLeagueList(Harness& h, const std::vector<std::string>& names) {
    LeagueTeamList list;
    for (const std::string& name : names) {
        list.add(name);
    }
    list.save(h.files, "tlx01.dat");
    return list.names();
}

std::vector<std::string> saveLeague(Harness& h, const std::vector<std::string>& names) {
    std::vector<std::string> saved = saveLeagueList(h, names);
    for (const std::string& name : saved) {
        TeamBuilder(name).players(3).save(h);
    }
    return saved;
}

std::vector<std::string> saveNumberedLeague(Harness& h, int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) {
        char name[16];
        // The two digits are a minimum width: team 100 becomes CLUB100, which sorts between CLUB10
        // and CLUB11 in the list.
        std::snprintf(name, sizeof name, "CLUB%02d", i);
        names.push_back(name);
    }
    return saveLeague(h, names);
}

std::string saveTigersAndOwls(Harness& h) {
    saveLeagueList(h, {"OWLS", "TIGERS"});
    TeamBuilder("OWLS").player("OWEN", "O", "5", "3").save(h);
    TeamBuilder b("TIGERS");
    b.player("ADAMS", "A", "1", "7").player("BAKER", "B", "2", "1");
    b.player("COLE", "C", "3", "2");
    return b.save(h);
}

} // namespace il::test
