-- Row 9 switches the welcome dialog on for the first start; start-up turns it off.
INSERT INTO Settings (SettingNum, Descr, StrVal, BitVal, IntVal)
  VALUES ('9', 'Show the welcome dialog at the next start', '', '1', '0');

-- The kinds of question a questionnaire can ask.
INSERT INTO SurveyQuestionType (QuestionType, QuestionTypeDesc) VALUES ('1', 'Yes or no');
INSERT INTO SurveyQuestionType (QuestionType, QuestionTypeDesc) VALUES ('2', 'Rating on a scale');
INSERT INTO SurveyQuestionType (QuestionType, QuestionTypeDesc) VALUES ('3', 'Multiple choice');
INSERT INTO SurveyQuestionType (QuestionType, QuestionTypeDesc) VALUES ('4', 'Free text');
