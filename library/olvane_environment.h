#pragma once
// COlvaneironment: the calculator's side of every script-visible function. The script object
// library calls these operations through CDLLIFaceParent; each family of operations lives in
// its own source file (registers.cpp, ...). Operations not declared here keep the contract's
// defaults.

#include "library/script_files.h"
#include "scripting/script_site_host.h"
#include "shared/dll_iface_parent.h"

#include <optional>
#include <vector>

class CEnvironmentModel;
class CEvalError;

// The ten numbered answer and memory registers that scripts reach as A1..A10 and M1..M10.
#define CALC_NUMBERED_REGISTERS(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10)

class COlvaneironment : public CDLLIFaceParent, public CScriptSiteHost {
public:
    // The model outlives its embedded environment.
    explicit COlvaneironment(CEnvironmentModel& model) : model_(model) {}

    bool IsErrorValue(double value) override;

    // Registers.
#define CALC_REGISTER_ACCESSORS(n)                                                                 \
    double GetA##n() override;                                                                     \
    void PutA##n(double value) override;                                                           \
    double GetM##n() override;                                                                     \
    void PutM##n(double value) override;
    CALC_NUMBERED_REGISTERS(CALC_REGISTER_ACCESSORS)
#undef CALC_REGISTER_ACCESSORS
    double A(double which) override;
    double GetM(double index) override;
    void PutM(double index, double value) override;
    void NMem(double which, const VARIANT& name) override;
    double Val() override;
    double RCnt() override;
    double IsExecErrSet() override;
    void PutVXH8AJCPG4RZDCZ5TB7RUE(double value) override;

    // Scientific, integer and conversion functions.
    double Log(double value) override;
    double Ln(double value) override;
    double LogX(double base, double value) override;
    double Log2(double val) override;
    double Pow(double value, double exp) override;
    double Abs(double value) override;
    double Fact(double value) override;
    double Comb(double n, double p) override;
    double Perm(double n, double p) override;
    double QEqP(double a, double b, double c) override;
    double QEqN(double a, double b, double c) override;
    double IntR(double val) override;
    double FMod(double X, double Y) override;
    double e() override;
    double pi() override;
    double Rand() override;
    double Bin(double b7, double b6, double b5, double b4, double b3, double b2, double b1,
               double b0) override;
    double Bin16(double b3, double b2, double b1, double b0) override;
    double Bin8(double b1, double b0) override;
    double SHL(double val, double count) override;
    double SHR(double val, double count) override;
    double Txt(const VARIANT& inStr) override;
    double C2F(double d) override;
    double F2C(double temp) override;
    double FI2I(double ft, double in) override;
    double Beep(double count, double interval) override;
    double Intrvl() override;
    double Now() override;
    double UDate() override;
    double DView() override;
    double FileOpen(const VARIANT& path, const VARIANT& type) override;
    double FileClose(double which) override;
    double FileEOF(double which) override;
    VARIANT FileReadLine(double which) override;
    double FileWriteLine(double which, const VARIANT& line) override;
    // The script site's host.
    CDLLIFaceParent& ScriptObjectTarget() override {
        return *this;
    }
    void CloseScriptFiles() override;

    // Angles, trigonometry and triangles.
    double Sin(double arg) override;
    double Cos(double angle) override;
    double Tan(double angle) override;
    double Sinh(double angle) override;
    double Cosh(double angle) override;
    double Tanh(double angle) override;
    double ASin(double value) override;
    double ACos(double value) override;
    double ATan(double value) override;
    double Radian(double degrees) override;
    double Degree(double radians) override;
    double RDMS(double rot, double deg, double Min, double Sec) override;
    double SAStS(double a, double b, double c) override;
    double ASAtS(double a, double b, double c) override;
    double SSStO(double a, double b, double c) override;
    double SAStA(double a, double b, double c) override;
    double ASAtA(double a, double b, double c) override;
    double SSStA(double a, double b, double c) override;

    // Money.
    double FV(double pv, double pmt, double i, double n) override;
    double PV(double fv, double pmt, double i, double n) override;
    double NPER(double pv, double fv, double pmt, double i) override;
    double PMT(double pv, double fv, double i, double n) override;
    double RATE(double pv, double fv, double pmt, double n) override;
    double BAL(double pv, double i, double n, double p) override;
    double TOTP(double pv, double i, double n, double s, double e) override;
    double TOTI(double pv, double i, double n, double s, double e) override;
    double IAPmt(double pv, double i, double n, double ci) override;
    double DefV(double fv, double inf, double n) override;
    double InfV(double pv, double inf, double n) override;
    double YR2MR(double rate) override;
    double MR2YR(double rate) override;
    double LAmt(double mpay, double yi, double yrs) override;
    double LPay(double amt, double yi, double yrs) override;
    double LYrs(double amt, double mpay, double yi) override;
    double LInt(double amt, double mpay, double yrs) override;
    double LTotI(double amt, double yi, double yrs, double yr) override;
    double LTotP(double amt, double yi, double yrs, double yr) override;
    double wTip(double amount) override;
    double wTax(double amount) override;
    double FX2D(double fxAmount) override;
    double D2FX(double dolAmount) override;

    // Bonds and day counts.
    double DC360(double startTime, double endTime) override;
    double BCpnN(double startDate, double endDate, double freq) override;
    double BPrcF3(double startDate, double endDate, double fv, double i, double freq,
                  double yld) override;
    double BPrcC3(double startDate, double endDate, double fv, double i, double freq,
                  double yld) override;
    double BPrcFA(double startDate, double endDate, double fv, double i, double freq,
                  double yld) override;
    double BPrcCA(double startDate, double endDate, double fv, double i, double freq,
                  double yld) override;
    double BYld3(double startDate, double endDate, double fv, double i, double freq,
                 double price) override;
    double BYldA(double startDate, double endDate, double fv, double i, double freq,
                 double price) override;
    double ZPrc3(double startDate, double endDate, double fv, double freq, double yld) override;
    double ZPrcA(double startDate, double endDate, double fv, double freq, double yld) override;
    double ZYld3(double startDate, double endDate, double fv, double freq, double price) override;
    double ZYldA(double startDate, double endDate, double fv, double freq, double price) override;
    double ZDur3(double startDate, double endDate, double fv, double freq, double yld) override;
    double ZDurA(double startDate, double endDate, double fv, double freq, double yld) override;
    double BDur3(double startDate, double endDate, double fv, double i, double freq,
                 double yld) override;
    double BDurA(double startDate, double endDate, double fv, double i, double freq,
                 double yld) override;
    double ZMDur3(double startDate, double endDate, double fv, double freq, double yld) override;
    double ZMDurA(double startDate, double endDate, double fv, double freq, double yld) override;
    double BMDur3(double startDate, double endDate, double fv, double i, double freq,
                  double yld) override;
    double BMDurA(double startDate, double endDate, double fv, double i, double freq,
                  double yld) override;

    // Data set.
    double GetData(double which) override;
    void PutData(double which, double value) override;
    double DCnt() override;
    void DDel() override;
    void DApp(const VARIANT& newValue) override;
    void PutDSet(const VARIANT& value) override;
    VARIANT GetDSet() override;
    // The data-input receiver: the values are read in full and kept back as the list's
    // next items; the set changes only when the run that gave them ends well.
    void PutV7HNSXESGH0BV9T2QUAXPJ(const VARIANT& value) override;
    // The run's list, kept back by the receiver, appended to the data set or put in its place;
    // false, with the reason recorded and the set as it was, when the set cannot hold it.
    bool CommitDataInput(bool replace);
    // Drops what an earlier run that failed kept back.
    void ForgetDataInput() {
        dataInput_.clear();
    }

    // Statistics and data-set transformations.
    double DSort(int32_t asc) override;
    double DAdd(double value) override;
    double DMul(double value) override;
    double DPow(double value) override;
    double D2Rtrn() override;
    double D2Bal(double value) override;
    double DTRtn() override;
    double DARtn() override;
    double DSum() override;
    double DProd() override;
    double SumSq() override;
    double Avg() override;
    double GAvg() override;
    double MinD() override;
    double Max() override;
    double Var() override;
    double StdDev() override;
    double AvgDev() override;
    double SqDev() override;
    double Skew() override;
    double Kurt() override;
    double Med() override;
    double PctlV(double value) override;
    double PctlR(double value) override;
    double Index(double val) override;
    double DNPV(double i) override;
    double DIRR() override;

    // Workdays and time periods.
    double DHMS(double Days, double Hours, double Minutes, double Seconds) override;
    double Hr(double Hours) override;
    double Day(double Days) override;
    double Min(double mins) override;
    double Sec(double secs) override;
    double WDAdd(double startDate, double addTime) override;
    double WDSub(double date1, double date2) override;
    double WDTAdd(double date, double addTime) override;
    double WD2T(double workDays) override;
    double T2WD(double time) override;

    // Graduated rates.
    double GRVal(double which, double amount) override;
    double GRMax(double which, double amount) override;
    double GRPct(double which, double amount) override;
    double GRCl(double which, double percent) override;
    double GRFl(double which, double percent) override;

    // Scripting.
    void PutVBRunAns7865434jklmn(const VARIANT& value) override;
    void PutDM(int32_t index, const VARIANT& value) override;
    VARIANT GetDM(int32_t index) override;
    void VBOutputWrite(const VARIANT& inStr) override;
    void ClearVBOutput() override;
    void ClearDMs() override;
    Text Prompt(const VARIANT& text) override;
    void InfoMsg(const VARIANT& text) override;
    void ExecErr(const VARIANT& text) override;
    // What scripts left behind, for the program editor: debug memory i + 1 at position i, the
    // lines written (each ending in CR LF) and the text of the editor's last evaluation.
    const std::vector<Text>& DebugMemories() const override {
        return debugMemories_;
    }
    const Text& OutputText() const override {
        return outputText_;
    }
    const Text& AnswerText() const override {
        return answerText_;
    }
    void ShowMessageBox(TextView text) override;

private:
    CEvalError& Errors();
    // Memory i (1 to 100) takes the value and shows it in the current display format.
    void StoreMemory(int i, double value);
    // False, with the message recorded, when the data set holds no values.
    bool HasData(const char16_t* emptyMessage);

    CEnvironmentModel& model_;

    // Angles in the unit the options choose, to and from radians.
    double ToRadians(double angle) const;
    double FromRadians(double radians) const;
    // A circular or hyperbolic function of an angle, and an inverse giving one.
    double OfAngle(double (*function)(double), double angle, TextView name);
    double AngleOf(double (*inverse)(double), double value, TextView name);

    // The values of an array from its lower bound, or none with the reason recorded; an Empty
    // holds none. Messages number the elements from firstItem.
    std::optional<std::vector<double>> ValuesOfArray(const VARIANT& newValue, int32_t firstItem);

    CScriptFileTable scriptFiles_;    // opened by FileOpen, closed when the run ends
    std::vector<double> dataInput_;   // the data-input list of the run, as far as read
    std::vector<Text> debugMemories_; // DM(1) to DM(100), as far as stored
    Text outputText_;                 // VBOutputWrite's lines
    Text answerText_;                 // the last value given to VBRunAns7865434jklmn
};
