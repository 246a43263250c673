// The report example: a window with every optional item on, gas N2 as gas A and gas B, 1 Torr,
// 300 K and 0.01 m, saved on 1 May 2002 at 10:30:00.
#pragma once

#include <QDateTime>
#include <QStringList>

#include "engine/captions.h"
#include "engine/physics/conditions.h"
#include "engine/physics/kinetics.h"
#include "report/report.h"

namespace velmora::test {

inline const QDateTime kExampleTime(QDate(2002, 5, 1), QTime(10, 30, 0));

inline QStringList Example_lines() {
    return {
        "Velmora  Version 2.13",
        "2002/05/01 10:30:00",
        "",
        "[計算条件]",
        "気体A: N2",
        "圧力(Torr): 1",
        "温度(K): 300",
        "代表寸法(m): 0.01",
        "気体B: N2",
        "",
        "[計算結果]",
        "平均自由行程(m): 4.9794E-05",
        "平均自由時間(s): 1.0455E-07",
        "平均分子速度(m/s): 4.7629E+02",
        "衝突周波数(1/s): 9.5651E+06",
        "クヌーセン数(-): 4.9794E-03",
        "粘性係数(Pa･s): 1.7747E-05",
        "自己拡散係数(m2/s): 1.4230E-02",
    };
}

// The results come from the engine for the example's database record and conditions.
inline ReportState Example_state() {
    GasTable table;
    table.records[0].Gas_name = "N2";
    table.records[0].Mol_wt = MolarMass::Of_number(28.0);
    table.records[0].Lj_sigma = 3.8f;
    table.records[0].Lj_epsk = 70.0f;
    table.Gas_count = 1;
    CndtInput input;
    input.text = {"1", "300", "0.01"};
    input.enabled = {true, true, true};
    const Expected<CalcCondition> cond = To_condition(input, 1, 0, true);
    const Expected<CalcOutput> out = cond.ok() ? Calc_rslt(table, 0, 0, cond.value(), true, true)
                                               : Expected<CalcOutput>(cond.failure());

    ReportState s;
    s.Lbl_gasA = caption::kGasA;
    s.Lbl_prs = caption::kPressure;
    s.Lbl_unit_prs = "Torr";
    s.Lbl_tmp = caption::kTemperature;
    s.Lbl_unit_tmp = "K";
    s.Lbl_lng = caption::kLength;
    s.Lbl_unit_lng = "m";
    s.Lbl_gasB = caption::kGasB;
    for (int i = 0; i < 7; ++i) {
        s.Chk_rslt[i] = caption::kResult[i];
        s.Unit_rslt[i] = caption::kResultUnit[i];
    }
    s.Chk_rslt[kDif] = Diffusion_caption(0, 0);
    s.Txt_cndt = {"1", "300", "0.01"};
    s.Gas_a_name = "N2";
    s.Gas_b_name = "N2";
    s.Flg_kn = s.Flg_vis = s.Flg_dif = 1;
    if (out.ok()) s.result = out.value().result;  // else all 0: the example test shows it
    return s;
}

}  // namespace velmora::test
