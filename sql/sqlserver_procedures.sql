-- The stored procedures that the control calls on a quality database server that the host names
-- "SQLSERVER". Each takes the job serial number, the parameter code and 1 for an archived job
-- (0 otherwise), and returns one row.

-- The readings of a parameter, homogenised ones too.
CREATE PROCEDURE spSampleOrReadingCount
  @JobSerialNo INT, @PartParaCode VARCHAR(50), @History SMALLINT
AS
BEGIN
  SET NOCOUNT ON;
  IF @History = 1
    SELECT COUNT(Reading) AS ReadingCount FROM HistoryJobReading
    WHERE JobSerialNo = @JobSerialNo AND PartParaCode = @PartParaCode;
  ELSE
    SELECT COUNT(Reading) AS ReadingCount FROM JobReading
    WHERE JobSerialNo = @JobSerialNo AND PartParaCode = @PartParaCode;
END
GO

-- The highest sample that has a reading, homogenised or not: the sample begun last.
CREATE PROCEDURE spSampleOrReadingMax
  @JobSerialNo INT, @PartParaCode VARCHAR(50), @History SMALLINT
AS
BEGIN
  SET NOCOUNT ON;
  IF @History = 1
    SELECT MAX(SampleNo) AS MaxSampleNo FROM HistoryJobReading
    WHERE JobSerialNo = @JobSerialNo AND PartParaCode = @PartParaCode;
  ELSE
    SELECT MAX(SampleNo) AS MaxSampleNo FROM JobReading
    WHERE JobSerialNo = @JobSerialNo AND PartParaCode = @PartParaCode;
END
GO

-- The highest sample that is not homogenised.
CREATE PROCEDURE spMaxSampleNo
  @JobSerialNo INT, @PartParaCode VARCHAR(50), @History SMALLINT
AS
BEGIN
  SET NOCOUNT ON;
  IF @History = 1
    SELECT MAX(SampleNo) AS MaxSampleNo FROM HistoryJobSample
    WHERE JobSerialNo = @JobSerialNo AND PartParaCode = @PartParaCode
      AND (HomogenizationInd IS NULL OR HomogenizationInd = 'N');
  ELSE
    SELECT MAX(SampleNo) AS MaxSampleNo FROM JobSample
    WHERE JobSerialNo = @JobSerialNo AND PartParaCode = @PartParaCode
      AND (HomogenizationInd IS NULL OR HomogenizationInd = 'N');
END
GO

-- The mean of one sample; no row when the sample has none.
CREATE PROCEDURE spUpdateArrayForXBar
  @JobSerialNo INT, @PartParaCode VARCHAR(50), @SampleNo INT, @History SMALLINT
AS
BEGIN
  SET NOCOUNT ON;
  IF @History = 1
    SELECT XBar AS xbaR FROM HistoryJobSample
    WHERE JobSerialNo = @JobSerialNo AND PartParaCode = @PartParaCode AND SampleNo = @SampleNo;
  ELSE
    SELECT XBar AS xbaR FROM JobSample
    WHERE JobSerialNo = @JobSerialNo AND PartParaCode = @PartParaCode AND SampleNo = @SampleNo;
END
GO
