<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>LeaderboardRow</name>
    <message numerus="yes">
        <source>%1. %2 (you), %n points</source>
        <extracomment>A row of the leaderboard read by a screen reader: rank, player, points. English keeps &quot;points&quot; in every form.</extracomment>
        <translation>
            <numerusform>%1. %2 (you), %n points</numerusform>
            <numerusform>%1. %2 (you), %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. %2, %n points</source>
        <translation>
            <numerusform>%1. %2, %n points</numerusform>
            <numerusform>%1. %2, %n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderPlan</name>
    <message numerus="yes">
        <source>Starts in %n minute(s)</source>
        <translation>
            <numerusform>Starts in %n minute</numerusform>
            <numerusform>Starts in %n minutes</numerusform>
        </translation>
    </message>
</context>
</TS>
