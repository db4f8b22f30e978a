-- The embedded quality database. Create one with
--   cat schema.sql statistical_tables.sql | sqlite3 FILE
--
-- Dates are ISO texts (2026-03-05), times are texts such as '02:05:09 PM', flags are 'Y' or 'N',
-- and codes compare without letter case.

BEGIN;

-- Jobs --------------------------------------------------------------------------------------------

CREATE TABLE Job (
  JobSerialNo INTEGER NOT NULL,
  WorkOrderNo TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, ProcessCode TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, BatchNo TEXT COLLATE NOCASE,
  WorkOrderDate DATE, JobStartDate DATE,
  JobStartTime TEXT,
  SingleInstrument TEXT, SingleSwitch TEXT,
  PRIMARY KEY (JobSerialNo)
);

-- One measured parameter of a job, with its specification, limits and current indices.
CREATE TABLE JobParameter (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  WorkOrderNo TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, ProcessCode TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, BatchNo TEXT COLLATE NOCASE,
  WorkOrderDate DATE, JobStartDate DATE,
  JobStartTime TEXT,
  StationNo TEXT COLLATE NOCASE, UomCode TEXT COLLATE NOCASE, InstrumentNo TEXT COLLATE NOCASE,
  InstrumentType TEXT COLLATE NOCASE, ServerId TEXT COLLATE NOCASE,
  SequenceNo INTEGER, SampleSize INTEGER, SubGroupSize INTEGER, PrecisionInd INTEGER,
  RecalcLimitAfterSamples INTEGER, CpkPpkLastSamples INTEGER, NoOfReadingsForCpk INTEGER,
  MonthCpk INTEGER, MonthCtrlLimits INTEGER, ReadingNumberToXBar INTEGER, RefJobSerialNo INTEGER,
  PartParaType TEXT, OneSidedInd TEXT, CentPercentInspInd TEXT, CheckSpecLmtInd TEXT,
  CLCalculateSpecifyInd TEXT, RepetativeReCalc TEXT, CpkCalcFlag TEXT, ColorStatus TEXT,
  InstrumentAddress TEXT, AckChannelNo TEXT, Formulae TEXT,
  USLValue FLOAT, LSLValue FLOAT, NominalValue FLOAT, AbsNominalValue FLOAT, BestSample FLOAT,
  UCLXBar FLOAT, LCLXBar FLOAT, UCLr FLOAT, LCLr FLOAT, UCLs FLOAT, LCLs FLOAT,
  UCLInitXbar FLOAT, LCLInitXbar FLOAT, UCLRInitValue FLOAT, LCLRInitValue FLOAT,
  Cp FLOAT, Cpk FLOAT, Pp FLOAT, Ppk FLOAT, LastCp FLOAT, LastCpk FLOAT, LastPp FLOAT, LastPpk FLOAT,
  TCp FLOAT, TCpk FLOAT, TPp FLOAT, TPpk FLOAT, YCp FLOAT, YCpk FLOAT, YPp FLOAT, YPpk FLOAT,
  MCp FLOAT, MCpk FLOAT, MPp FLOAT, MPpk FLOAT,
  PRIMARY KEY (JobSerialNo, PartParaCode)
);

-- The work order's quality plan for a parameter.
CREATE TABLE WoQapParameter (
  WorkOrderNo TEXT COLLATE NOCASE NOT NULL,
  WorkOrderDate DATE NOT NULL,
  PartNo TEXT COLLATE NOCASE NOT NULL, ProcessCode TEXT COLLATE NOCASE NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL, InterfaceCode TEXT COLLATE NOCASE,
  PartParaType TEXT, MeasuringType TEXT, OneSidedInd TEXT, CriticalInd TEXT, Chart TEXT,
  PartParaSeqNo INTEGER, PrecisionInd INTEGER, SampleFrequency INTEGER,
  SettingValue FLOAT,
  PRIMARY KEY (WorkOrderNo, WorkOrderDate, PartNo, ProcessCode, PartParaCode)
);

-- Stored in key order, like the readings, so that a parameter is read in one pass.
CREATE TABLE JobSample (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  SampleNo INTEGER NOT NULL,
  XBar FLOAT, SampleRange FLOAT, StdDeviation FLOAT,
  HomogenizationInd TEXT, SampleTime TEXT, JobStartTime TEXT, HomogenizedTime TEXT,
  SampleDate DATE, JobStartDate DATE, HomogenizedDate DATE,
  MachineNo TEXT COLLATE NOCASE, Operator TEXT COLLATE NOCASE, SupervisorCode TEXT COLLATE NOCASE,
  DieCode TEXT COLLATE NOCASE,
  PartParaType TEXT, ReadingMode TEXT, SetFault TEXT, DisposalActionTakenInd TEXT,
  AssignableCause TEXT, ColorStatus TEXT,
  Cp FLOAT, Cpk FLOAT, Pp FLOAT, Ppk FLOAT,
  PRIMARY KEY (JobSerialNo, PartParaCode, SampleNo)
) WITHOUT ROWID;

CREATE TABLE JobReading (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  SampleNo INTEGER NOT NULL, ReadingSerialNo INTEGER NOT NULL,
  Reading FLOAT,
  ReadingDate DATE,
  ReadingTime TEXT, HomogenizationInd TEXT,
  JobStartDate DATE,
  JobStartTime TEXT, RollNo TEXT, ReadingMode TEXT, ComponentNo TEXT,
  BatchNo TEXT COLLATE NOCASE, ShiftCode TEXT COLLATE NOCASE, Operator TEXT COLLATE NOCASE,
  Variation FLOAT,
  SubGroupSize INTEGER,
  PRIMARY KEY (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo)
) WITHOUT ROWID;

CREATE TABLE OutOfSpecJobReading (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  SampleNo INTEGER NOT NULL, ReadingSerialNo INTEGER NOT NULL,
  Reading FLOAT,
  ReadingDate DATE,
  ReadingTime TEXT,
  PRIMARY KEY (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo)
);

-- One row per trend raised on a sample; trend 0 is a reading accepted beyond its limits.
CREATE TABLE CorrectiveAction (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  SampleNo INTEGER NOT NULL, Trend INTEGER NOT NULL,
  WorkOrderNo TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, ProcessCode TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, BatchNo TEXT COLLATE NOCASE,
  WorkOrderDate DATE, JobStartDate DATE,
  JobStartTime TEXT,
  StationNo TEXT COLLATE NOCASE, RootCause TEXT COLLATE NOCASE,
  SampleDate DATE, TargetDateToComplete DATE, CorrectiveActionTakenDate DATE,
  Levels TEXT, TrendSampleNos TEXT, SampleTime TEXT, Manned TEXT, CorrectiveAction TEXT,
  ResponsibilityAssignedTo TEXT, CorrectiveActionTakenBy TEXT, CorrectiveActionTakenTime TEXT,
  PRIMARY KEY (JobSerialNo, PartParaCode, SampleNo, Trend)
);

-- Archived jobs, in the same layout ---------------------------------------------------------------

CREATE TABLE HistoryJob (
  JobSerialNo INTEGER NOT NULL,
  WorkOrderNo TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, ProcessCode TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, BatchNo TEXT COLLATE NOCASE,
  WorkOrderDate DATE, JobStartDate DATE,
  JobStartTime TEXT,
  SingleInstrument TEXT, SingleSwitch TEXT,
  PRIMARY KEY (JobSerialNo)
);

CREATE TABLE HistoryJobParameter (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  WorkOrderNo TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, ProcessCode TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, BatchNo TEXT COLLATE NOCASE,
  WorkOrderDate DATE, JobStartDate DATE,
  JobStartTime TEXT,
  StationNo TEXT COLLATE NOCASE, UomCode TEXT COLLATE NOCASE, InstrumentNo TEXT COLLATE NOCASE,
  InstrumentType TEXT COLLATE NOCASE, ServerId TEXT COLLATE NOCASE,
  SequenceNo INTEGER, SampleSize INTEGER, SubGroupSize INTEGER, PrecisionInd INTEGER,
  RecalcLimitAfterSamples INTEGER, CpkPpkLastSamples INTEGER, NoOfReadingsForCpk INTEGER,
  MonthCpk INTEGER, MonthCtrlLimits INTEGER, ReadingNumberToXBar INTEGER, RefJobSerialNo INTEGER,
  PartParaType TEXT, OneSidedInd TEXT, CentPercentInspInd TEXT, CheckSpecLmtInd TEXT,
  CLCalculateSpecifyInd TEXT, RepetativeReCalc TEXT, CpkCalcFlag TEXT, ColorStatus TEXT,
  InstrumentAddress TEXT, AckChannelNo TEXT, Formulae TEXT,
  USLValue FLOAT, LSLValue FLOAT, NominalValue FLOAT, AbsNominalValue FLOAT, BestSample FLOAT,
  UCLXBar FLOAT, LCLXBar FLOAT, UCLr FLOAT, LCLr FLOAT, UCLs FLOAT, LCLs FLOAT,
  UCLInitXbar FLOAT, LCLInitXbar FLOAT, UCLRInitValue FLOAT, LCLRInitValue FLOAT,
  Cp FLOAT, Cpk FLOAT, Pp FLOAT, Ppk FLOAT, LastCp FLOAT, LastCpk FLOAT, LastPp FLOAT, LastPpk FLOAT,
  TCp FLOAT, TCpk FLOAT, TPp FLOAT, TPpk FLOAT, YCp FLOAT, YCpk FLOAT, YPp FLOAT, YPpk FLOAT,
  MCp FLOAT, MCpk FLOAT, MPp FLOAT, MPpk FLOAT,
  PRIMARY KEY (JobSerialNo, PartParaCode)
);

CREATE TABLE HistoryWoQapParameter (
  WorkOrderNo TEXT COLLATE NOCASE NOT NULL,
  WorkOrderDate DATE NOT NULL,
  PartNo TEXT COLLATE NOCASE NOT NULL, ProcessCode TEXT COLLATE NOCASE NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL, InterfaceCode TEXT COLLATE NOCASE,
  PartParaType TEXT, MeasuringType TEXT, OneSidedInd TEXT, CriticalInd TEXT, Chart TEXT,
  PartParaSeqNo INTEGER, PrecisionInd INTEGER, SampleFrequency INTEGER,
  SettingValue FLOAT,
  PRIMARY KEY (WorkOrderNo, WorkOrderDate, PartNo, ProcessCode, PartParaCode)
);

CREATE TABLE HistoryJobSample (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  SampleNo INTEGER NOT NULL,
  XBar FLOAT, SampleRange FLOAT, StdDeviation FLOAT,
  HomogenizationInd TEXT, SampleTime TEXT, JobStartTime TEXT, HomogenizedTime TEXT,
  SampleDate DATE, JobStartDate DATE, HomogenizedDate DATE,
  MachineNo TEXT COLLATE NOCASE, Operator TEXT COLLATE NOCASE, SupervisorCode TEXT COLLATE NOCASE,
  DieCode TEXT COLLATE NOCASE,
  PartParaType TEXT, ReadingMode TEXT, SetFault TEXT, DisposalActionTakenInd TEXT,
  AssignableCause TEXT, ColorStatus TEXT,
  Cp FLOAT, Cpk FLOAT, Pp FLOAT, Ppk FLOAT,
  PRIMARY KEY (JobSerialNo, PartParaCode, SampleNo)
) WITHOUT ROWID;

CREATE TABLE HistoryJobReading (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  SampleNo INTEGER NOT NULL, ReadingSerialNo INTEGER NOT NULL,
  Reading FLOAT,
  ReadingDate DATE,
  ReadingTime TEXT, HomogenizationInd TEXT,
  JobStartDate DATE,
  JobStartTime TEXT, RollNo TEXT, ReadingMode TEXT, ComponentNo TEXT,
  BatchNo TEXT COLLATE NOCASE, ShiftCode TEXT COLLATE NOCASE, Operator TEXT COLLATE NOCASE,
  Variation FLOAT,
  SubGroupSize INTEGER,
  PRIMARY KEY (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo)
) WITHOUT ROWID;

CREATE TABLE HistOutOfSpecJobReading (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  SampleNo INTEGER NOT NULL, ReadingSerialNo INTEGER NOT NULL,
  Reading FLOAT,
  ReadingDate DATE,
  ReadingTime TEXT,
  PRIMARY KEY (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo)
);

CREATE TABLE HistCorrectiveAction (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  SampleNo INTEGER NOT NULL, Trend INTEGER NOT NULL,
  WorkOrderNo TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, ProcessCode TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, BatchNo TEXT COLLATE NOCASE,
  WorkOrderDate DATE, JobStartDate DATE,
  JobStartTime TEXT,
  StationNo TEXT COLLATE NOCASE, RootCause TEXT COLLATE NOCASE,
  SampleDate DATE, TargetDateToComplete DATE, CorrectiveActionTakenDate DATE,
  Levels TEXT, TrendSampleNos TEXT, SampleTime TEXT, Manned TEXT, CorrectiveAction TEXT,
  ResponsibilityAssignedTo TEXT, CorrectiveActionTakenBy TEXT, CorrectiveActionTakenTime TEXT,
  PRIMARY KEY (JobSerialNo, PartParaCode, SampleNo, Trend)
);

-- Revisions, remarks, events, trend counters and audit --------------------------------------------

-- A revision is open while its four indices are NULL.
CREATE TABLE ControlLimitsRevision (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  FromSample INTEGER NOT NULL, ToSample INTEGER, Month INTEGER, Year INTEGER, SampleNo INTEGER,
  SampleDate DATE,
  UCLXBar FLOAT, LCLXBar FLOAT, UCLr FLOAT, LCLr FLOAT, XDBar FLOAT, RBar FLOAT,
  Cp FLOAT, Cpk FLOAT, Pp FLOAT, Ppk FLOAT,
  PRIMARY KEY (JobSerialNo, PartParaCode, FromSample)
);

-- The limits and indices in force at a sample.
CREATE TABLE JobParameterDetails (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  SampleNo INTEGER NOT NULL,
  LCLXBar FLOAT, UCLXBar FLOAT, LCLR FLOAT, UCLR FLOAT, LCLS FLOAT, UCLS FLOAT,
  Cp FLOAT, Cpk FLOAT, Pp FLOAT, Ppk FLOAT, LastCp FLOAT, LastCpk FLOAT, LastPp FLOAT, LastPpk FLOAT,
  ColorStatus TEXT,
  PRIMARY KEY (JobSerialNo, PartParaCode, SampleNo)
);

CREATE TABLE JobDisposal (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  SampleNo INTEGER
);
CREATE INDEX JobDisposalByKey ON JobDisposal (JobSerialNo, PartParaCode, SampleNo);

-- A remark and machine events can share one reading, so the key is not unique.
CREATE TABLE EventRemarks (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  SampleNo INTEGER NOT NULL, ReadingSerialNo INTEGER NOT NULL, SrNo INTEGER,
  Reading FLOAT,
  ReadingDate DATE, RemarksDate DATE,
  ReadingTime TEXT, RemarksTime TEXT, MachineEvent TEXT,
  Remarks TEXT COLLATE NOCASE, UserCode TEXT COLLATE NOCASE
);
CREATE INDEX EventRemarksByKey
  ON EventRemarks (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo);

CREATE TABLE MachineEvent (
  SrNo INTEGER NOT NULL,
  MachineNo TEXT COLLATE NOCASE, EventCode TEXT COLLATE NOCASE,
  EventDate DATE,
  EventTime TEXT, Status TEXT,
  PRIMARY KEY (SrNo)
);
CREATE INDEX MachineEventByMachine ON MachineEvent (MachineNo);

CREATE TABLE MachineEventDetail (
  SrNo INTEGER NOT NULL,
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  Status TEXT,
  PRIMARY KEY (JobSerialNo, PartParaCode, SrNo)
);

-- Each station's run counters for a parameter.
CREATE TABLE TrendForXBar (
  JobSerialNo INTEGER NOT NULL,
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  StationNo TEXT COLLATE NOCASE NOT NULL,
  WorkOrderNo TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, ProcessCode TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, BatchNo TEXT COLLATE NOCASE,
  WorkOrderDate DATE, JobStartDate DATE,
  JobStartTime TEXT,
  UpMeanRuns INTEGER, DownMeanRuns INTEGER, UpRangeRuns INTEGER, DownRangeRuns INTEGER,
  GreaterThanMeanRuns INTEGER, LessThanMeansRuns INTEGER, GreaterThanRangeRuns INTEGER,
  LessThanRangeRuns INTEGER,
  PRIMARY KEY (JobSerialNo, PartParaCode, StationNo)
);

CREATE TABLE AuditLog (
  Tablename TEXT, InsUpdDelFlag TEXT, TimeStamp TEXT, UserId TEXT, ScreenName TEXT,
  Code1 TEXT, Code2 TEXT, Code3 TEXT, Code4 TEXT, Code5 TEXT, Code6 TEXT
);

-- Settings ----------------------------------------------------------------------------------------

-- The trend rules of a station.
CREATE TABLE XBarSettings (
  StationNo TEXT COLLATE NOCASE NOT NULL,
  TrendsUpMean TEXT, TrendsDownMean TEXT, TrendsUpRange TEXT, TrendsDownRange TEXT,
  GreaterThanMean TEXT, LessThanMean TEXT, GreaterThanMeanRange TEXT, LessThanMeanRange TEXT,
  TrendsUpMeanLevel2 TEXT, TrendsDownMeanLevel2 TEXT, TrendsUpRangeLevel2 TEXT,
  TrendsDownRangeLevel2 TEXT, GreaterThanMeanLevel2 TEXT, LessThanMeanLevel2 TEXT,
  GreaterThanMeanRangeLevel2 TEXT, LessThanMeanRangeLevel2 TEXT,
  MiddleThirdMean TEXT, MiddleThirdRange TEXT, ZoneAMean TEXT, ZoneBMean TEXT, ZoneCMean TEXT,
  ZoneARange TEXT, ZoneBRange TEXT, ZoneCRange TEXT, PointsOutsideLimitMean TEXT,
  PointsOutsideLimitRange TEXT, RaisePpkTrend TEXT, LevelOneMandatory TEXT, LevelTwoMandatory TEXT,
  TrendsRuns INTEGER, TrendsRunsLevel2 INTEGER, Runs INTEGER, RunsLevel2 INTEGER,
  CpkLimit FLOAT, PpkLimit FLOAT,
  PRIMARY KEY (StationNo)
);

CREATE TABLE Company (
  CompanyName TEXT, GlobalTrendSetting TEXT, NonNormalityType TEXT,
  ConfidenceLevel FLOAT
);

CREATE TABLE Trends (
  Trendid INTEGER NOT NULL, Trend INTEGER,
  TrendDescription TEXT, CustomisedMessage TEXT,
  RootCauseCode TEXT COLLATE NOCASE,
  PRIMARY KEY (Trendid)
);

CREATE TABLE LocalMachine (
  StationNo TEXT COLLATE NOCASE NOT NULL,
  ParallelPort TEXT, Manned TEXT,
  PRIMARY KEY (StationNo)
);

-- The times of day in which readings may be entered.
CREATE TABLE ReadingDumpTime (
  FromTime TEXT, ToTime TEXT
);

CREATE TABLE ConfigurableParameter (
  DisplayCpk TEXT
);

-- The outgoing mail server.
CREATE TABLE ConfigureHostPort (
  HostName TEXT, SenderEmailId TEXT, Username TEXT, Password TEXT,
  Port INTEGER
);

CREATE TABLE LastReadingNo (
  InstrumentNo TEXT COLLATE NOCASE NOT NULL, InstrumentAddress TEXT COLLATE NOCASE NOT NULL,
  LastReadingNo INTEGER,
  PRIMARY KEY (InstrumentNo, InstrumentAddress)
);

-- Masters -----------------------------------------------------------------------------------------

CREATE TABLE Part (
  PartNo TEXT COLLATE NOCASE NOT NULL,
  PartName TEXT,
  PRIMARY KEY (PartNo)
);

CREATE TABLE Process (
  ProcessCode TEXT COLLATE NOCASE NOT NULL,
  ProcessDescription TEXT,
  PRIMARY KEY (ProcessCode)
);

CREATE TABLE Machine (
  MachineNo TEXT COLLATE NOCASE NOT NULL,
  LocationCode TEXT COLLATE NOCASE,
  Description TEXT,
  MachineImage BLOB,
  PRIMARY KEY (MachineNo)
);

CREATE TABLE Location (
  LocationCode TEXT COLLATE NOCASE NOT NULL,
  LocationDescription TEXT,
  PRIMARY KEY (LocationCode)
);

CREATE TABLE PartParameter (
  PartParaCode TEXT COLLATE NOCASE NOT NULL,
  PartParaDescription TEXT COLLATE NOCASE,
  PartParameterImage BLOB,
  PRIMARY KEY (PartParaCode)
);

CREATE TABLE Parameter (
  ParaCode TEXT COLLATE NOCASE NOT NULL,
  ParaTypeCode TEXT COLLATE NOCASE,
  ParaDesc TEXT,
  PRIMARY KEY (ParaCode)
);

CREATE TABLE UnitOfMeasurement (
  UomCode TEXT COLLATE NOCASE NOT NULL,
  UOMDescription TEXT COLLATE NOCASE,
  PRIMARY KEY (UomCode)
);

CREATE TABLE RootCause (
  RootCauseCode TEXT COLLATE NOCASE NOT NULL,
  RootCause TEXT COLLATE NOCASE,
  PRIMARY KEY (RootCauseCode)
);

CREATE TABLE Instrument (
  InstrumentNo TEXT COLLATE NOCASE NOT NULL,
  InstrumentType TEXT COLLATE NOCASE, LocationCode TEXT COLLATE NOCASE,
  Description TEXT, InstIdCommand TEXT, PortNo TEXT, DisplayPortNo TEXT, ChannelNo TEXT,
  BaudRate TEXT, Parity TEXT, Databits TEXT, Stopbits TEXT,
  CalibrationFrequency INTEGER,
  CalibrationDate DATE,
  PRIMARY KEY (InstrumentNo)
);

CREATE TABLE InstrumentType (
  InstrumentType TEXT COLLATE NOCASE NOT NULL,
  InterfaceCode TEXT COLLATE NOCASE,
  PRIMARY KEY (InstrumentType)
);

CREATE TABLE InstrumentInterface (
  InterfaceCode TEXT COLLATE NOCASE NOT NULL,
  InterfaceDLL TEXT, ParallelPortDataBits TEXT, SerialPort TEXT,
  NoParametersPerDump INTEGER,
  PRIMARY KEY (InterfaceCode)
);

CREATE TABLE InstCalibrationMaster (
  InstrumentNo TEXT COLLATE NOCASE NOT NULL, CalStepCode TEXT COLLATE NOCASE NOT NULL,
  LSL FLOAT, USL FLOAT,
  PRIMARY KEY (InstrumentNo, CalStepCode)
);

CREATE TABLE InstrumentCalHistoryDetail (
  InstrumentNo TEXT COLLATE NOCASE NOT NULL, CalStepCode TEXT COLLATE NOCASE NOT NULL,
  CalibrationDate DATE NOT NULL,
  WearValue FLOAT,
  PRIMARY KEY (InstrumentNo, CalStepCode, CalibrationDate)
);

-- The offline charts, prepared per station --------------------------------------------------------

-- A chart is found by its number and station, and its rows come back in the order written. The
-- columns stand in the order in which the readers take them by position.

CREATE TABLE ChartIndex (
  ChartType TEXT COLLATE NOCASE, ChartSerialNumber INTEGER NOT NULL, PartParaDescription TEXT,
  StationNo TEXT COLLATE NOCASE NOT NULL, InstrumentNo TEXT COLLATE NOCASE,
  CalStepCode TEXT COLLATE NOCASE
);
CREATE INDEX ChartIndexByChart ON ChartIndex (StationNo, ChartSerialNumber);

CREATE TABLE XBarRHeader (
  ChartSerialNumber INTEGER NOT NULL, SampleSize INTEGER, USLValue FLOAT, LSLvalue FLOAT,
  UCLXBar FLOAT, LCLXBar FLOAT, UCLr FLOAT, LCLr FLOAT, XDoubleBar FLOAT, RBar FLOAT,
  UserCode TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, WorkOrderNo TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, processdescription TEXT, PartParaDescription TEXT,
  UOMDescription TEXT, Cp FLOAT, Cpk FLOAT, A2 FLOAT, D3 FLOAT, D4 FLOAT, HomogenizeInd TEXT,
  ProcessCode TEXT COLLATE NOCASE, PartParaCode TEXT COLLATE NOCASE, Pp FLOAT, Ppk FLOAT, SD FLOAT,
  StationNo TEXT COLLATE NOCASE NOT NULL, RecalcLimitAfterSamples INTEGER, RepetativeReCalc TEXT
);
CREATE INDEX XBarRHeaderByChart ON XBarRHeader (StationNo, ChartSerialNumber);

CREATE TABLE XBarRDetail (
  ChartSerialNumber INTEGER NOT NULL, SampleNo INTEGER, XBar FLOAT, SampleRange FLOAT,
  SampleDateTime TIMESTAMP, HomogenizationInd TEXT, AssignableCause TEXT,
  StationNo TEXT COLLATE NOCASE NOT NULL, HomogenizedDate DATE, HomogenizedTime TEXT
);
CREATE INDEX XBarRDetailByChart ON XBarRDetail (StationNo, ChartSerialNumber);

CREATE TABLE XBarSHeader (
  ChartSerialNumber INTEGER NOT NULL, SampleSize INTEGER, USLValue FLOAT, LSLvalue FLOAT,
  UCLXBar FLOAT, LCLXBar FLOAT, UCLs FLOAT, LCLs FLOAT, XDoubleBar FLOAT, SBar FLOAT,
  UserCode TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, WorkOrderNo TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, processdescription TEXT, PartParaDescription TEXT,
  UOMDescription TEXT, Cp FLOAT, Cpk FLOAT, ProcessCode TEXT COLLATE NOCASE,
  PartParaCode TEXT COLLATE NOCASE, Pp FLOAT, Ppk FLOAT, SD FLOAT,
  StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX XBarSHeaderByChart ON XBarSHeader (StationNo, ChartSerialNumber);

CREATE TABLE XBarSDetail (
  SampleNo INTEGER, ChartSerialNumber INTEGER NOT NULL, XBar FLOAT, SampleRange FLOAT,
  SampleDateTime TIMESTAMP, StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX XBarSDetailByChart ON XBarSDetail (StationNo, ChartSerialNumber);

CREATE TABLE XMRHEADER (
  ChartSerialNumber INTEGER NOT NULL, SampleSize INTEGER, USLValue FLOAT, LSLvalue FLOAT,
  UCLXBar FLOAT, LCLXBar FLOAT, UCLmr FLOAT, LCLmr FLOAT, xbaR FLOAT, MRBar FLOAT,
  UserCode TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, WorkOrderNo TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, processdescription TEXT, PartParaDescription TEXT,
  UOMDescription TEXT, ProcessCode TEXT COLLATE NOCASE, PartParaCode TEXT COLLATE NOCASE,
  StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX XMRHEADERByChart ON XMRHEADER (StationNo, ChartSerialNumber);

CREATE TABLE XMRDetail (
  ReadingNo INTEGER, ChartSerialNumber INTEGER NOT NULL, Xvalue FLOAT, MRValue FLOAT,
  ReadingDateTime TIMESTAMP, StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX XMRDetailByChart ON XMRDetail (StationNo, ChartSerialNumber);

CREATE TABLE MedianHeader (
  ChartSerialNumber INTEGER NOT NULL, SampleSize INTEGER, USLValue FLOAT, LSLvalue FLOAT,
  UCLMedian FLOAT, LCLMedian FLOAT, UCLr FLOAT, LCLr FLOAT, XMedianBar FLOAT, RBar FLOAT,
  UserCode TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, WorkOrderNo TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, processdescription TEXT, PartParaDescription TEXT,
  UOMDescription TEXT, Cp FLOAT, Cpk FLOAT, A2 FLOAT, D3 FLOAT, D4 FLOAT,
  ProcessCode TEXT COLLATE NOCASE, PartParaCode TEXT COLLATE NOCASE, Pp FLOAT, Ppk FLOAT, SD FLOAT,
  StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX MedianHeaderByChart ON MedianHeader (StationNo, ChartSerialNumber);

CREATE TABLE MedianDetail (
  SampleNo INTEGER, ChartSerialNumber INTEGER NOT NULL, MedianValue FLOAT, SampleRange FLOAT,
  SampleDateTime TIMESTAMP, StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX MedianDetailByChart ON MedianDetail (StationNo, ChartSerialNumber);

CREATE TABLE XHeader (
  ChartSerialNumber INTEGER NOT NULL, SampleSize INTEGER, USLValue FLOAT, LSLvalue FLOAT, xbaR FLOAT,
  UserCode TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, WorkOrderNo TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, processdescription TEXT, PartParaDescription TEXT,
  UOMDescription TEXT, ProcessCode TEXT COLLATE NOCASE, PartParaCode TEXT COLLATE NOCASE,
  StationNo TEXT COLLATE NOCASE NOT NULL, LCLXBar FLOAT, UCLXBar FLOAT
);
CREATE INDEX XHeaderByChart ON XHeader (StationNo, ChartSerialNumber);

CREATE TABLE XDetail (
  ReadingNo INTEGER, ChartSerialNumber INTEGER NOT NULL, XValue FLOAT, SampleDateTime TIMESTAMP,
  StationNo TEXT COLLATE NOCASE NOT NULL, BatchNo TEXT COLLATE NOCASE, RollNo TEXT COLLATE NOCASE,
  SampleNo INTEGER, OutSpecLabel TEXT, BelowOutSpecLabel TEXT, CpkValue FLOAT, PpValue FLOAT,
  PpkValue FLOAT
);
CREATE INDEX XDetailByChart ON XDetail (StationNo, ChartSerialNumber);

CREATE TABLE PCTHeader (
  ChartSerialNumber INTEGER NOT NULL, SampleSize INTEGER, USLValue FLOAT, LSLvalue FLOAT, xbaR FLOAT,
  UserCode TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE, WorkOrderNo TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, processdescription TEXT, PartParaDescription TEXT,
  UOMDescription TEXT, OneSideInd TEXT, ProcessCode TEXT COLLATE NOCASE,
  PartParaCode TEXT COLLATE NOCASE, StationNo TEXT COLLATE NOCASE NOT NULL, BestSample FLOAT
);
CREATE INDEX PCTHeaderByChart ON PCTHeader (StationNo, ChartSerialNumber);

CREATE TABLE PCTDetail (
  ChartSerialNumber INTEGER NOT NULL, ReadingNo INTEGER, XValue FLOAT, ReadingDateTime TIMESTAMP,
  StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX PCTDetailByChart ON PCTDetail (StationNo, ChartSerialNumber);

CREATE TABLE PHeader (
  ChartSerialNumber INTEGER NOT NULL, UserCode TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE,
  WorkOrderNo TEXT COLLATE NOCASE, MachineNo TEXT COLLATE NOCASE, processdescription TEXT,
  PartParaDescription TEXT, ProcessCode TEXT COLLATE NOCASE, PartParaCode TEXT COLLATE NOCASE,
  StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX PHeaderByChart ON PHeader (StationNo, ChartSerialNumber);

CREATE TABLE PDetail (
  ReadingNo INTEGER, ChartSerialNumber INTEGER NOT NULL, SubGroupSize INTEGER, Reading FLOAT,
  SampleDateTime TIMESTAMP, StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX PDetailByChart ON PDetail (StationNo, ChartSerialNumber);

CREATE TABLE UHeader (
  ChartSerialNumber INTEGER NOT NULL, UserCode TEXT COLLATE NOCASE, PartNo TEXT COLLATE NOCASE,
  WorkOrderNo TEXT COLLATE NOCASE, MachineNo TEXT COLLATE NOCASE, processdescription TEXT,
  PartParaDescription TEXT, ProcessCode TEXT COLLATE NOCASE, PartParaCode TEXT COLLATE NOCASE,
  StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX UHeaderByChart ON UHeader (StationNo, ChartSerialNumber);

CREATE TABLE UDetail (
  ReadingNo INTEGER, ChartSerialNumber INTEGER NOT NULL, SubGroupSize INTEGER, Reading FLOAT,
  SampleDateTime TIMESTAMP, StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX UDetailByChart ON UDetail (StationNo, ChartSerialNumber);

CREATE TABLE NPHeader (
  ChartSerialNumber INTEGER NOT NULL, SubgroupSize INTEGER, UserCode TEXT COLLATE NOCASE,
  PartNo TEXT COLLATE NOCASE, WorkOrderNo TEXT COLLATE NOCASE, MachineNo TEXT COLLATE NOCASE,
  processdescription TEXT, PartParaDescription TEXT, ProcessCode TEXT COLLATE NOCASE,
  PartParaCode TEXT COLLATE NOCASE, StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX NPHeaderByChart ON NPHeader (StationNo, ChartSerialNumber);

CREATE TABLE NPDetail (
  ReadingNo INTEGER, ChartSerialNumber INTEGER NOT NULL, Reading FLOAT, SampleDateTime TIMESTAMP,
  StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX NPDetailByChart ON NPDetail (StationNo, ChartSerialNumber);

CREATE TABLE CHeader (
  ChartSerialNumber INTEGER NOT NULL, SubgroupSize INTEGER, UserCode TEXT COLLATE NOCASE,
  PartNo TEXT COLLATE NOCASE, WorkOrderNo TEXT COLLATE NOCASE, MachineNo TEXT COLLATE NOCASE,
  processdescription TEXT, PartParaDescription TEXT, ProcessCode TEXT COLLATE NOCASE,
  PartParaCode TEXT COLLATE NOCASE, StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX CHeaderByChart ON CHeader (StationNo, ChartSerialNumber);

CREATE TABLE CDetail (
  ReadingNo INTEGER, ChartSerialNumber INTEGER NOT NULL, Reading FLOAT, SampleDateTime TIMESTAMP,
  StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX CDetailByChart ON CDetail (StationNo, ChartSerialNumber);

CREATE TABLE HistHeader (
  ChartSerialNumber INTEGER NOT NULL, PartNo TEXT COLLATE NOCASE, WorkOrderNo TEXT COLLATE NOCASE,
  processdescription TEXT, PartParaDescription TEXT, Cp FLOAT, Cpk FLOAT, UOMDescription TEXT,
  USLValue FLOAT, LSLvalue FLOAT, StdDeviation FLOAT, NominalValue FLOAT, FromDate DATE, ToDate DATE,
  ProcessCode TEXT COLLATE NOCASE, PartParaCode TEXT COLLATE NOCASE, Pp FLOAT, Ppk FLOAT,
  OneSideInd TEXT, MachineNo TEXT COLLATE NOCASE, StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX HistHeaderByChart ON HistHeader (StationNo, ChartSerialNumber);

CREATE TABLE HistDetail (
  ChartSerialNumber INTEGER NOT NULL, Reading FLOAT, StationNo TEXT COLLATE NOCASE NOT NULL,
  SampleNo INTEGER, ReadingSerialNo INTEGER
);
CREATE INDEX HistDetailByChart ON HistDetail (StationNo, ChartSerialNumber);

CREATE TABLE ParetoHeader (
  ChartSerialNumber INTEGER NOT NULL, PartNo TEXT COLLATE NOCASE, WorkOrderNo TEXT COLLATE NOCASE,
  MachineNo TEXT COLLATE NOCASE, processdescription TEXT, PartParaDescription TEXT,
  ProcessCode TEXT COLLATE NOCASE, PartParaCode TEXT COLLATE NOCASE,
  StationNo TEXT COLLATE NOCASE NOT NULL, UserCode TEXT COLLATE NOCASE, FromDate DATE, ToDate DATE
);
CREATE INDEX ParetoHeaderByChart ON ParetoHeader (StationNo, ChartSerialNumber);

CREATE TABLE ParetoDetail (
  ChartSerialNumber INTEGER NOT NULL, StationNo TEXT COLLATE NOCASE NOT NULL,
  RootCauseCode TEXT COLLATE NOCASE, RootCause TEXT, NoofNonconformities INTEGER, TotalPercent FLOAT,
  CumulativePercent FLOAT
);
CREATE INDEX ParetoDetailByChart ON ParetoDetail (StationNo, ChartSerialNumber);

CREATE TABLE WearHeader (
  ChartSerialNumber INTEGER NOT NULL, LSLValue FLOAT, USLValue FLOAT, XBar FLOAT, YBar FLOAT,
  CalibrationFrequency INTEGER, ValueOfA FLOAT, ValueOfB FLOAT, SumOfXiYi FLOAT, SumOfXiSqr FLOAT,
  PredFailureMinDate DATE, PredFailureMaxDate DATE, StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX WearHeaderByChart ON WearHeader (StationNo, ChartSerialNumber);

CREATE TABLE WearDetail (
  ChartSerialNumber INTEGER NOT NULL, WearValueY FLOAT, CalDateX DATE, TotalDays INTEGER,
  YEstimate FLOAT, Xi_XBar FLOAT, Yi_YBar FLOAT, Sqr_Xi_XBar FLOAT, MultXi_XBar_Yi_YBar FLOAT,
  StationNo TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX WearDetailByChart ON WearDetail (StationNo, ChartSerialNumber);

-- Statistical tables ------------------------------------------------------------------------------

CREATE TABLE StatsConstants (
  SampleSize INTEGER NOT NULL,
  A2 FLOAT, D2 FLOAT, D3 FLOAT, D4 FLOAT, B3 FLOAT, B4 FLOAT, E2 FLOAT, A3 FLOAT, A2Median FLOAT,
  PRIMARY KEY (SampleSize)
);

-- Z is z cut after its first decimal and X its hundredths, without a sign. So at Z = 0 each X
-- has two rows, for -z and for z.
CREATE TABLE ZValue (
  Z FLOAT NOT NULL, X FLOAT NOT NULL, StdNormalProb FLOAT
);
CREATE INDEX ZValueByKey ON ZValue (Z, X);

CREATE TABLE ChiSquare (
  DegreeOfFreedom INTEGER NOT NULL,
  ConfidenceLevel FLOAT NOT NULL, ChiSquareVal FLOAT,
  PRIMARY KEY (DegreeOfFreedom, ConfidenceLevel)
);

COMMIT;
