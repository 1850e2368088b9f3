-- Tellomir database: every value is stored and read as text.
-- The indexes only speed up the look-ups by identifier; none is unique, so the
-- program never meets a constraint failure the product family does not expect.
-- An evaluation's links are indexed by EvalID alone: rows of one evaluation
-- then come back in the order they were written, which is the user's order.

CREATE TABLE Person (PersonID TEXT, FirstName TEXT, MiddleName TEXT, LastName TEXT, Email TEXT,
  HomePhone TEXT, WorkPhone TEXT, OtherPhone TEXT, Addr1 TEXT, Addr2 TEXT, City TEXT, State TEXT, Zip TEXT);
CREATE INDEX PersonByID ON Person (PersonID);

CREATE TABLE Evaluation (EvalID TEXT, PersonID TEXT, Title TEXT, JobTitle TEXT, ReportsTo TEXT,
  EvaluatedBy TEXT, Comments TEXT, EvalDate TEXT, EvalFrom TEXT, EvalTo TEXT);
CREATE INDEX EvaluationByID ON Evaluation (EvalID);
CREATE INDEX EvaluationByPerson ON Evaluation (PersonID);

CREATE TABLE EvaluationGoal (GoalID TEXT, Title TEXT, GoalDesc TEXT, SuccessDesc TEXT);
CREATE INDEX EvaluationGoalByID ON EvaluationGoal (GoalID);

CREATE TABLE EvalGoalXref (EvalID TEXT, GoalID TEXT, Weight TEXT, NextPeriod TEXT, ResultsDesc TEXT,
  PerformanceRating TEXT);
CREATE INDEX EvalGoalXrefByEval ON EvalGoalXref (EvalID);
CREATE INDEX EvalGoalXrefByGoal ON EvalGoalXref (GoalID);

CREATE TABLE Attribute (AttributeID TEXT, Title TEXT, IsWeakness TEXT, AttDesc TEXT);
CREATE INDEX AttributeByID ON Attribute (AttributeID);

CREATE TABLE EvalAttributeXref (EvalID TEXT, AttributeID TEXT, Plans TEXT);
CREATE INDEX EvalAttributeXrefByEval ON EvalAttributeXref (EvalID);
CREATE INDEX EvalAttributeXrefByAttribute ON EvalAttributeXref (AttributeID);

CREATE TABLE Settings (SettingNum TEXT, Descr TEXT, StrVal TEXT, BitVal TEXT, IntVal TEXT);

CREATE TABLE Survey (SurveyID TEXT, SurveyTitle TEXT, SurveyGreeting TEXT, SurveyInstructions TEXT);
CREATE INDEX SurveyByID ON Survey (SurveyID);
CREATE TABLE SurveyMultipleChoiceAnswer (AnswerID TEXT, AnswerDesc TEXT);
CREATE TABLE SurveyMultipleChoiceSet (MultipleChoiceSetID TEXT, MultipleChoiceSetName TEXT);
CREATE TABLE SurveyMultipleChoiceXRef (MultipleChoiceSetID TEXT, AnswerID TEXT, AnswerNum TEXT);
CREATE TABLE SurveyOtherEmail (SurveyOtherEmailID TEXT, SurveyID TEXT, Email TEXT);
CREATE INDEX SurveyOtherEmailBySurvey ON SurveyOtherEmail (SurveyID);
CREATE TABLE SurveyPersonXref (SurveyID TEXT, PersonID TEXT);
CREATE INDEX SurveyPersonXrefBySurvey ON SurveyPersonXref (SurveyID);
CREATE TABLE SurveyQuestion (SurveyQuestionID TEXT, SurveyQuestionNumber TEXT, SurveyQuestionType TEXT,
  SurveyScaleMin TEXT, SurveyScaleMax TEXT, SurveyMultipleChoiceID TEXT, SurveyQuestion TEXT);
CREATE TABLE SurveyQuestionType (QuestionType TEXT, QuestionTypeDesc TEXT);
CREATE TABLE SurveyQuestionXref (SurveyID TEXT, SurveyQuestionID TEXT);
CREATE INDEX SurveyQuestionXrefBySurvey ON SurveyQuestionXref (SurveyID);
CREATE TABLE SurveyReply (ReplyID TEXT, SurveyID TEXT, ReplyEmail TEXT, ReplyDate TEXT);
CREATE INDEX SurveyReplyBySurvey ON SurveyReply (SurveyID);
CREATE TABLE SurveyResponse (ResponseID TEXT, ReplyID TEXT, SurveyQuestionID TEXT, SurveyQuestionResponse TEXT);
CREATE INDEX SurveyResponseByReply ON SurveyResponse (ReplyID);

CREATE TABLE WizardExitPoint (SysUser TEXT, WizardName TEXT, PageId TEXT, PrimaryID TEXT, SecondaryID TEXT,
  ItemNum TEXT);
CREATE INDEX WizardExitPointByUser ON WizardExitPoint (SysUser, WizardName, PrimaryID);

-- Tables of the product family's other modules; this program only deletes from them.
CREATE TABLE CoreValueCollection (CVCollectionID TEXT);
CREATE TABLE CoreValueXref (CVCollectionID TEXT);
CREATE TABLE Vision (VisionID TEXT);
CREATE TABLE VisionFunctionalAreaXref (VisionID TEXT);
CREATE TABLE StrategyVisionXref (VisionID TEXT, StrategyID TEXT);
CREATE TABLE Strategy (StrategyID TEXT);
CREATE TABLE StrategyGoalXref (StrategyID TEXT, GoalID TEXT);
CREATE TABLE SMARTGoal (GoalID TEXT);
CREATE TABLE SMARTGoalPlanXref (GoalID TEXT);
CREATE TABLE SMARTGoalResourceXref (GoalID TEXT);
CREATE TABLE StrategyGoalStatusResponse (GoalID TEXT, ReplyID TEXT);
CREATE TABLE StrategyGoalStatusReply (StrategyID TEXT, ReplyID TEXT);
CREATE TABLE Hiring (HiringID TEXT);
CREATE TABLE HiringQuestionXref (HiringID TEXT);
CREATE TABLE HiringAttributeXref (HiringID TEXT);
