#include "EvaluationExitPoint.h"

#include "BizObjectCollection.h"
#include "DbConnection.h"
#include "EvaluationRecordSet.h"
#include "Finders.h"
#include "RecordClasses.h"
#include "StoredText.h"
#include "TableChain.h"
#include "TextFunctions.h"

bool StoreWithExitPoint(EvaluationRecordSet& recordSet, const std::string& wizardName, const std::string& pageId,
                        const std::string& sysUser)
{
    CDbConnection connection;
    connection.connect();
    CDbTransaction transaction(connection);

    DeleteExitPoint(connection, sysUser, wizardName, recordSet.evaluationId);
    // An evaluation has no second identifier and no item number to resume at.
    CBizObjectCollection<CWizardExitPoint> exitPoints;
    // Every apostrophe doubled: the record's statements take a doubled one as
    // already escaped, which a name like "o''brien" would otherwise break.
    exitPoints.add(new CWizardExitPoint(TextForRecord(sysUser), TextForRecord(wizardName), TextForRecord(pageId),
                                        TextForRecord(recordSet.evaluationId), nullGuid, ""));
    SaveTable(connection, exitPoints);

    recordSet.StoreEvaluation(connection);
    transaction.commit();
    return true;
}
