#pragma once
// A small stand-in for the model behind CEnvironmentModel: fixed registers and options, a data
// set and an error record of its own, dialogs and clocks that answer at once. Tests of the
// script functions that reach no more of the model than these run on it.

#include "calculation/tax_schedule.h"
#include "library/environment_model.h"

#include <array>
#include <optional>
#include <vector>

class StandInModel final : public CEnvironmentModel {
public:
    double AnswerValue(int r) const override { return 100.0 + r; }
    double MemoryValue(int i) const override { return memories[static_cast<std::size_t>(i)]; }
    void StoreMemory(int i, double value) override {
        memories[static_cast<std::size_t>(i)] = value;
    }
    void NameMemory(int i, Text name) override {
        names[static_cast<std::size_t>(i)] = std::move(name);
    }
    double ValOfCurrent() const override { return 7.0; }
    int32_t RepeatCount() const override { return 3; }
    void SetCurrentAnswer(double v) override { current = v; }
    CEvalError& EvalError() override { return errors; }
    CDataArray& DataSet() override { return data; }
    const std::vector<Text>& MessageLines() const override { return lines; }
    void SetMessageLines(std::vector<Text> given) override { lines = std::move(given); }
    DisplayOptions Display() const override { return {angleMode, 2, 0}; }
    double TipRate() const override { return tipRate; }
    double TaxRate() const override { return taxRate; }
    double ExchangeRate() const override { return exchangeRate; }
    WorkTime WorkShift() const override { return WorkTime(calendar, workStart, workEnd); }
    const CTax& RateSchedule(int index) const override {
        return schedules[static_cast<std::size_t>(index)];
    }
    std::optional<DATE> AskDate(DATE) override { return 36526.0; }
    std::optional<Text> AskText(TextView title, TextView message, TextView input) override {
        prompts.push_back({Text(title), Text(message), Text(input)});
        return typed;
    }
    void ShowMessageBox(TextView text) override { boxes.emplace_back(text); }
    double PickDataItem() override { return 2.0; }
    double StartBeeps(double count, double interval) override { return count * interval; }
    double Lap() override { return 1.25; }

    std::array<double, kMemories> memories{};
    std::array<Text, kMemories> names{};
    double current = 0.0;
    CEvalError errors;
    CDataArray data;
    std::vector<Text> lines;
    std::vector<Text> boxes;
    // What AskText was asked, and what it gives (nullopt: cancelled).
    struct Prompt {
        Text title;
        Text message;
        Text input;
    };
    std::vector<Prompt> prompts;
    std::optional<Text> typed = u"typed";
    int angleMode = 0;
    double tipRate = 0.2;
    double taxRate = 0.1;
    double exchangeRate = 4.0;
    DATE workStart = 9.0 / 24.0;
    DATE workEnd = 17.0 / 24.0;
    CDayStateArray calendar{2000};
    std::array<CTax, kRateScheduleCount> schedules{};
};
