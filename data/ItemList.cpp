/*
 * Fills the host's item list from either the survey or the evaluation table, on a connection
 * opened for this call and closed when it returns, turning each loaded record into a flat
 * ItemListEntry.
 */
#include "ItemList.h"

#include "DbConnection.h"
#include "RecordClasses.h"
#include "TableChain.h"

bool LoadItemList(std::list<ItemListEntry>& entries, std::int32_t listType)
{
    // The type is checked before any connection is opened.
    if (listType != ItemListSurveys && listType != ItemListEvaluations)
        return false;
    CDbConnection connection;
    connection.connect();
    // Cleared only after connect() has returned; connect throws on failure, so a failed connection
    // leaves the old list in place.
    entries.clear();
    if (listType == ItemListSurveys) {
        CBizObjectCollection<CSurvey> surveys;
        LoadTable(connection, surveys);
        for (const CSurvey* survey : surveys)
            entries.push_back({ItemListSurveys, survey->getSurveyID(), std::string(), survey->getSurveyTitle(),
                               survey->getSurveyGreeting()});
    } else {
        CBizObjectCollection<CEvaluation> evaluations;
        LoadTable(connection, evaluations);
        for (const CEvaluation* evaluation : evaluations)
            entries.push_back({ItemListEvaluations, evaluation->getEvalID(), evaluation->getPersonID(),
                               evaluation->getTitle(), "Evaluation"});
    }
    return true;
}
