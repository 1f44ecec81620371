<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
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
