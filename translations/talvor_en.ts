<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>DestinationMap</name>
    <message numerus="yes">
        <source>Zoom %1, turned %n degree(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventPageState</name>
    <message numerus="yes">
        <source>Rating: %n star(s)</source>
        <extracomment>What the outbox names a rating waiting to be sent: &quot;Rating: 4 stars&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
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
    <name>NowNextStrip</name>
    <message numerus="yes">
        <source>%1: %2 and %n more, Day %3, %4</source>
        <extracomment>A line of the now/next strip read aloud: &quot;Now: Opening Ceremony, Day 1, 09:00&quot;, or with more events at once &quot;Now: Opening Ceremony and 2 more, Day 1, 09:00&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutboxCount</name>
    <message numerus="yes">
        <source>%n waiting to be sent</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgrammeModel</name>
    <message numerus="yes">
        <source>Overlaps with %1, %2 and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RatingPanel</name>
    <message numerus="yes">
        <source>Your rating: %n star(s). Rate again to change it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n star(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n character(s)</source>
        <extracomment>Read aloud under the comment: &quot;12 of 500 characters&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
<context>
    <name>ScheduleHeader</name>
    <message numerus="yes">
        <source>%n unread</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
