#pragma once
// The columns of every record table of a company file, each declared once in
// table order. The schema (names, types, NVARCHAR widths, the columns version
// 3 appended), the record types and their fields, and the write statements
// are all made from these lists.
//
// A list is a macro taking one macro per kind of column:
//   KEY(Name, Default)   the row's INTEGER PRIMARY KEY, held by the record
//   ROWKEY(Name)         the row's INTEGER PRIMARY KEY, not held (one row a company)
//   LINK(Name)           INTEGER id of the payee the row belongs to, held
//   OWNER(Name)          INTEGER id of the company, not held (always 1)
//   INT(Name)            INTEGER value (a flag, a choice or a count), held
//   TEXT(Name, Width)    NVARCHAR(Width) text, held
//   TEXT3(Name, Width)   the same, a column version 3 appended to the table
// The Version table has one text column and no record; it is declared in the
// schema alone.

#define FORMET_COMPANY_COLUMNS(KEY, ROWKEY, LINK, OWNER, INT, TEXT, TEXT3)                                     \
  KEY(CompanyUniqueID, 1) TEXT(EmployerIdentificationNumber, 16) TEXT(EmployerName, 51) TEXT(Address1, 31)    \
  TEXT(Address2, 31) TEXT(City, 21) TEXT(State, 3) TEXT(Zip, 11) TEXT(StateID, 11)                            \
  TEXT(SocialSecurityNumber, 13) TEXT(FormW3ControlNumber, 21) TEXT(FormW3EstablishmentNumber, 21)            \
  TEXT(FormW3OtherEIN, 17) TEXT(FormW3ThirdPartySickPay, 31) TEXT(FormW3IncomeTaxWithHeld, 21)                \
  TEXT(FormW3ContactName, 51) TEXT(FormW3Telephone, 17) TEXT(FormW3Email, 40) TEXT(FormW3Fax, 17)             \
  INT(FormW3RadioKindOfPayer) INT(FormW3CheckThirdPartySickPay) TEXT(Form1096ContactName, 51)                 \
  TEXT(Form1096Telephone, 17) TEXT(Form1096Fax, 17) TEXT(Form1096Email, 41)                                   \
  INT(Form1096CheckIsThisYourFinalReturn) TEXT3(Form1096FilerName, 80) TEXT3(IsAgent, 21)                     \
  TEXT3(AgentEIN, 29) TEXT3(FormW2Indicators, 40) TEXT3(Form1099Indicators, 40)                               \
  TEXT3(TaxJurisdictionCode, 21) TEXT3(ExtraText1, 80) TEXT3(ExtraText2, 80) TEXT3(ExtraText3, 80)

#define FORMET_EMPLOYEES_COLUMNS(KEY, ROWKEY, LINK, OWNER, INT, TEXT, TEXT3)                                   \
  KEY(EmployeeUniqueID, 0) OWNER(CompanyUniqueID) TEXT(SocialSecurityNumber, 13) TEXT(FirstName, 21)          \
  TEXT(MiddleName, 3) TEXT(LastName, 21) TEXT(Address1, 31) TEXT(Address2, 31) TEXT(City, 21) TEXT(State, 3)  \
  TEXT(Zip, 12) TEXT3(Suffix, 24) TEXT3(ExtraText1, 80) TEXT3(ExtraText2, 80) TEXT3(ExtraText3, 80)

#define FORMET_CONTRACTORS_COLUMNS(KEY, ROWKEY, LINK, OWNER, INT, TEXT, TEXT3)                                 \
  KEY(ContractorUniqueID, 0) OWNER(CompanyUniqueID) TEXT(IdentificationNumber, 12) TEXT(FirstName, 21)        \
  TEXT(MiddleName, 3) TEXT(LastName, 21) TEXT(Address1, 31) TEXT(Address2, 31) TEXT(City, 21) TEXT(State, 3)  \
  TEXT(Zip, 12) TEXT(AccountNumber, 13) TEXT(GeneralInformation, 31) INT(SecondTIN) TEXT3(TypeOfTIN, 21)      \
  TEXT3(NameLine1, 60) TEXT3(NameLine2, 60) TEXT3(ExtraText1, 80) TEXT3(ExtraText2, 80) TEXT3(ExtraText3, 80)

// Box 12 code fields hold one character: a letter, "0" for AA or "1" for BB.
#define FORMET_W2_COLUMNS(KEY, ROWKEY, LINK, OWNER, INT, TEXT, TEXT3)                                          \
  KEY(W2UniqueID, 0) LINK(EmployeeUniqueID) TEXT(Wages, 21) TEXT(FederalIncomeTaxWithdrawal, 21)              \
  TEXT(SocialSecurityWages, 21) TEXT(SocialSecurityTaxWithheld, 21) TEXT(MedicareWages, 21)                   \
  TEXT(MedicareTaxWithheld, 21) TEXT(SocialSecurityTips, 21) TEXT(AllocatedTips, 21)                          \
  TEXT(AdvancEICPayment, 21) TEXT(DependentCareBenefits, 21) TEXT(NonQualifiedPlans, 21)                      \
  INT(StatutoryEmployee) INT(RetirementPlan) INT(ThirdPartySickpay) TEXT(Other1, 15) TEXT(Other2, 15)         \
  TEXT(Other3, 15) TEXT(Field12aCode, 2) TEXT(Field12bCode, 2) TEXT(Field12cCode, 2) TEXT(Field12dCode, 2)    \
  TEXT(Field12aYear, 3) TEXT(Field12bYear, 3) TEXT(Field12cYear, 3) TEXT(Field12dYear, 3)                     \
  TEXT(Field12aAmount, 21) TEXT(Field12bAmount, 21) TEXT(Field12cAmount, 21) TEXT(Field12dAmount, 21)         \
  TEXT(State1, 3) TEXT(StateID1, 16) TEXT(State2, 3) TEXT(StateID2, 16) TEXT(StateWages1, 21)                 \
  TEXT(StateWages2, 21) TEXT(StateIncomTax1, 21) TEXT(StateIncomTax2, 21) TEXT(LocalWages1, 21)               \
  TEXT(LocalWages2, 21) TEXT(LocalIncomeTax1, 21) TEXT(LocalIncomeTax2, 21) TEXT(LocalityName1, 7)            \
  TEXT(LocalityName2, 7) TEXT3(Field12aExtraCode, 25) TEXT3(Field12bExtraCode, 25)                            \
  TEXT3(Field12cExtraCode, 25) TEXT3(Field12dExtraCode, 25) TEXT3(ExtraText1, 80) TEXT3(ExtraText2, 80)       \
  TEXT3(ExtraText3, 80)

#define FORMET_FORM1099_COLUMNS(KEY, ROWKEY, LINK, OWNER, INT, TEXT, TEXT3)                                    \
  KEY(Form1099UniqueID, 0) LINK(ContractorUniqueID) TEXT(Rents, 21) TEXT(Royalities, 21)                      \
  TEXT(OtherIncome, 21) TEXT(FederalIncomeTaxWithheld, 21) TEXT(FishingBoatProceeds, 21)                      \
  TEXT(MedicalAndHealthCarePayments, 21) TEXT(NonemployeeCompensation, 21) TEXT(SubstitutePayments, 21)       \
  INT(PayerMadeDirectSales) TEXT(CropInsuranceProceeds, 21) TEXT(ExcessGoldenParachutePayments, 21)           \
  TEXT(GrossProceedsPaidToAttorney, 21) TEXT(GenearlInformation, 31) TEXT(StateTaxWithheld1, 21)              \
  TEXT(StateTaxWithheld2, 21) TEXT(PayerStateID1, 16) TEXT(PayerStateID2, 16) TEXT(StateIncome1, 21)          \
  TEXT(StateIncome2, 21) TEXT(Field15A, 21) TEXT(Field15B, 21) TEXT3(ExtraText1, 80) TEXT3(ExtraText2, 80)    \
  TEXT3(ExtraText3, 80)

#define FORMET_W3_COLUMNS(KEY, ROWKEY, LINK, OWNER, INT, TEXT, TEXT3)                                          \
  ROWKEY(W3UniqueID) OWNER(CompanyUniqueID) TEXT(State1, 3) TEXT(State2, 3) TEXT(StateID1, 11)                \
  TEXT(StateID2, 11) TEXT(Wages, 21) TEXT(FederalIncomeTaxWithheld, 21) TEXT(SocialSecurityWages, 21)         \
  TEXT(SocialSecurityTaxWithheld, 21) TEXT(MedicareWages, 21) TEXT(MedicareTaxWithheld, 21)                   \
  TEXT(SocialSecurityTips, 21) TEXT(AllocatedTips, 21) TEXT(AdvancEICPayment, 21)                             \
  TEXT(DependentCareBenefits, 21) TEXT(NonQualifiedPlans, 21) TEXT(DeferredCompensation, 21)                  \
  TEXT(StateWages, 21) TEXT(StateIncomTax, 21) TEXT(LocalWages, 21) TEXT(LocalIncomeTax, 21)                  \
  TEXT3(ExtraText1, 80) TEXT3(ExtraText2, 80) TEXT3(ExtraText3, 80)

#define FORMET_FORM1096_COLUMNS(KEY, ROWKEY, LINK, OWNER, INT, TEXT, TEXT3)                                    \
  ROWKEY(Form1096UniqueID) OWNER(CompanyUniqueID) INT(TotalNumberOfForms) INT(FederalIncomeTaxWithHeld)       \
  INT(TotalAmountReportedWithThisForm) INT(FinalReturn) INT(TypeOfFormBeingFiled) TEXT3(ExtraText1, 80)       \
  TEXT3(ExtraText2, 80) TEXT3(ExtraText3, 80)

#define FORMET_TRANSMITTER_COLUMNS(KEY, ROWKEY, LINK, OWNER, INT, TEXT, TEXT3)                                 \
  ROWKEY(UniqueID) TEXT(TransmitterTIN, 35) TEXT(TransmitterControlCode, 35) TEXT(TransmitterName, 60)        \
  TEXT(TransmitterNameContinuation, 60) TEXT(CompanyName, 60) TEXT(CompanyNameContinuation, 60)               \
  TEXT(CompanyMailingAddress, 60) TEXT(CompanyCity, 60) TEXT(CompanyState, 17) TEXT(CompanyZipCode, 35)       \
  TEXT(ContactName, 60) TEXT(ContactPhoneNumberAndExtension, 35) TEXT(ContactEmailAddress, 55)                \
  TEXT(ElectronicFileNameForAReplacementFile, 45) TEXT(TestFileIndicator, 17) INT(FileTypeOriginal)           \
  INT(FileTypeReplacement)

#define FORMET_SUBMITTER_COLUMNS(KEY, ROWKEY, LINK, OWNER, INT, TEXT, TEXT3)                                   \
  ROWKEY(UniqueID) TEXT(SubmitterEIN, 35) TEXT(SubmitterPIN, 35) TEXT(ResubIndicator, 18) TEXT(ResubWFID, 30) \
  TEXT(SubmitterName, 85) TEXT(LocationAddress, 45) TEXT(DeliveryAddress, 45) TEXT(City, 45)                  \
  TEXT(StateAbbreviation, 17) TEXT(ZipCode, 35) TEXT(ContactName, 55) TEXT(ContactPhone, 37)                  \
  TEXT(ContactPhoneExtension, 25) TEXT(ContactEmail, 65) TEXT(ContactFax, 35) TEXT(ProblemNotifcationCode, 65) \
  TEXT(PreparerCode, 65)

// Each record table with its list, in the order a new file creates them:
// X(table name, record type, column list).
#define FORMET_RECORD_TABLES(X)                                       \
  X(Company, CompanyRecord, FORMET_COMPANY_COLUMNS)                   \
  X(Employees, EmployeeRecord, FORMET_EMPLOYEES_COLUMNS)              \
  X(Contractors, ContractorRecord, FORMET_CONTRACTORS_COLUMNS)        \
  X(W2, W2Record, FORMET_W2_COLUMNS)                                  \
  X(Form1099, Form1099Record, FORMET_FORM1099_COLUMNS)                \
  X(W3, W3Record, FORMET_W3_COLUMNS)                                  \
  X(Form1096, Form1096Record, FORMET_FORM1096_COLUMNS)                \
  X(EFiling_1099_Transmitter, TransmitterRecord, FORMET_TRANSMITTER_COLUMNS) \
  X(EFiling_W2_Submitter, SubmitterRecord, FORMET_SUBMITTER_COLUMNS)

// Expansions that leave a kind of column out.
#define FORMET_COLUMN_SKIP1(a)
#define FORMET_COLUMN_SKIP2(a, b)
