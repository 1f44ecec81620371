<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>DestinationMap</name>
    <message numerus="yes">
        <source>Zoom %1, turned %n degree(s).</source>
        <translation>
            <numerusform>Zoom %1, turned %n degree.</numerusform>
            <numerusform>Zoom %1, turned %n degrees.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventPageState</name>
    <message numerus="yes">
        <source>Rating: %n star(s)</source>
        <extracomment>What the outbox names a rating waiting to be sent: &quot;Rating: 4 stars&quot;.</extracomment>
        <translation>
            <numerusform>Rating: %n star</numerusform>
            <numerusform>Rating: %n stars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxRatingCard</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>a rating</comment>
        <translation>
            <numerusform>%n star</numerusform>
            <numerusform>%n stars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show %n more comment(s)</source>
        <translation>
            <numerusform>Show %n more comment</numerusform>
            <numerusform>Show %n more comments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxScreenState</name>
    <message numerus="yes">
        <source>%n row(s) of the ratings worksheet could not be read and are left out.</source>
        <translation>
            <numerusform>%n row of the ratings worksheet could not be read and is left out.</numerusform>
            <numerusform>%n rows of the ratings worksheet could not be read and are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rating(s)</source>
        <translation>
            <numerusform>%n rating</numerusform>
            <numerusform>%n ratings</numerusform>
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
        <translation>
            <numerusform>%1: %2 and %n more, Day %3, %4</numerusform>
            <numerusform>%1: %2 and %n more, Day %3, %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutboxCount</name>
    <message numerus="yes">
        <source>%n waiting to be sent</source>
        <translation>
            <numerusform>%n waiting to be sent</numerusform>
            <numerusform>%n waiting to be sent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileScreenState</name>
    <message numerus="yes">
        <source>Are you sure you want to logout? %n item(s) you wrote have not been sent yet: they stay on this device and will be sent once you sign in again.</source>
        <translation>
            <numerusform>Are you sure you want to logout? %n item you wrote has not been sent yet: it stays on this device and will be sent once you sign in again.</numerusform>
            <numerusform>Are you sure you want to logout? %n items you wrote have not been sent yet: they stay on this device and will be sent once you sign in again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) before</source>
        <comment>reminder before a starred event</comment>
        <translation>
            <numerusform>%n minute before</numerusform>
            <numerusform>%n minutes before</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgrammeModel</name>
    <message numerus="yes">
        <source>Overlaps with %1, %2 and %n more</source>
        <translation>
            <numerusform>Overlaps with %1, %2 and %n more</numerusform>
            <numerusform>Overlaps with %1, %2 and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RatingPanel</name>
    <message numerus="yes">
        <source>Your rating: %n star(s). Rate again to change it.</source>
        <translation>
            <numerusform>Your rating: %n star. Rate again to change it.</numerusform>
            <numerusform>Your rating: %n stars. Rate again to change it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n star(s)</source>
        <translation>
            <numerusform>%n star</numerusform>
            <numerusform>%n stars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n character(s)</source>
        <extracomment>Read aloud under the comment: &quot;12 of 500 characters&quot;.</extracomment>
        <translation>
            <numerusform>%1 of %n character</numerusform>
            <numerusform>%1 of %n characters</numerusform>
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
        <translation>
            <numerusform>%n unread</numerusform>
            <numerusform>%n unread</numerusform>
        </translation>
    </message>
</context>
</TS>
